/*
 * Looks up a bone by name and keeps it with its skeleton, so later reads of position and scale
 * need no search.
 */
#include "game/treatment/mouth/jaw.h"

#include "engine/animation/skeleton.h"
#include "game/data/config.h"

namespace molarkit {

bool BoneRef::Find(Skeleton& patient, std::string_view name) {
  // The name is not compared, so one `BoneRef` should be used for one bone name only.
  if (skeleton_ != &patient || !bone_) {
    skeleton_ = patient;
    bone_ = patient.FindBone(name);
  }
  return bone_ != nullptr;
}

bool BoneRef::FindJaw(Skeleton& patient) { return Find(patient, Config::BONE_M1); }

const Bone& BoneRef::Held() const {
  if (!*this) ThrowNullRef();
  return *bone_;
}

Vec2 BoneRef::Position() const { return skeleton_->WorldPosition(Held()); }
Vec2 BoneRef::Scale() const { return Held().WorldScale(); }

}  // namespace molarkit
