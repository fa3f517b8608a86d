#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace molarkit {

class Skeleton;

/// Where a bone of the patient is in the world. Nothing when there is no such bone.
std::optional<Vec2> BonePosition(Skeleton& patient, std::string_view boneName);
/// The scale of the jaw bone, which the teeth and everything else in the mouth take on: from nothing high and about
/// half as wide with the mouth shut to 1 with it open. Nothing without that bone.
std::optional<Vec2> JawScale(Skeleton& patient);

}  // namespace molarkit
