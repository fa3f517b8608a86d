#include "game/treatment/mouth/jaw.h"

#include "engine/animation/skeleton.h"
#include "game/data/config.h"

namespace molarkit {

std::optional<Vec2> BonePosition(Skeleton& patient, std::string_view boneName) {
  const Bone* bone = patient.FindBone(boneName);
  return bone ? std::optional(patient.WorldPosition(*bone)) : std::nullopt;
}

std::optional<Vec2> JawScale(Skeleton& patient) {
  const Bone* jaw = patient.FindBone(Config::BONE_M1);
  return jaw ? std::optional(jaw->WorldScale()) : std::nullopt;
}

}  // namespace molarkit
