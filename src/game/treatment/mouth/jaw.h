#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace molarkit {

class Bone;
class Skeleton;

/// A bone of the patient, kept once it has been found. Like a `Ref`, it reads empty once its skeleton is gone, so it
/// may be held from frame to frame.
class BoneRef {
 public:
  /// Finds the bone of that name on first use, and again for as long as it is not there: after a miss, once its
  /// skeleton is gone, or when asked of another skeleton. True when it is there.
  bool Find(Skeleton& patient, std::string_view name);
  /// The same for the jaw bone, whose scale the teeth and everything else in the mouth take on: from nothing high and
  /// about half as wide with the mouth shut to 1 with it open.
  bool FindJaw(Skeleton& patient);

  explicit operator bool() const { return bone_ && skeleton_; }
  /// Where it is in the world. Throws when it is not there.
  Vec2 Position() const;
  /// The product of the scales along the bones. Throws when it is not there.
  Vec2 Scale() const;

 private:
  const Bone& Held() const;

  Ref<Skeleton> skeleton_;
  Bone* bone_ = nullptr;
};

}  // namespace molarkit
