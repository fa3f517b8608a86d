#pragma once

#include <initializer_list>

#include "engine/core/math.h"
#include "game/data/level_id.h"

namespace molarkit {
class Node;
}

/// Those who sit, walk and dance in the clinic.
namespace molarkit::content {

/// It is not seen before its floor seats it.
void AddWaitingPatient(Node& parent, LevelId levelId);
void AddDancer(Node& parent, LevelId levelId, Vec2 position);
/// With her paths to every seat of whichever floor is in view.
void AddNurse(Node& clinic);

/// Where a patient stands once it has hopped off that seat.
Vec2 LandingSpot(int seat);
/// A node with a child on each point.
Node& AddPath(Node& parent, std::initializer_list<Vec2> points);

}  // namespace molarkit::content
