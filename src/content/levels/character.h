#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/data/level_id.h"

namespace molarkit::content {

/// Teeth are numbered 1 to 6 below and 7 to 12 above, each row from the left.
std::string ToothName(int number);
/// The degrees by which a tooth leans to follow the curve of its jaw.
float ToothTilt(int number);

/// The patient as it sits in the chair: its skeleton, and twelve teeth that each carry every mark, hidden.
void BuildCharacter(Node& node, LevelId patient);

/// A point for the syringe on a gum.
Node& AddInjectionPoint(Node& parent, Vec2 at, bool lowerJaw, int order);

}  // namespace molarkit::content
