#pragma once

#include <vector>

#include "engine/animation/rig.h"

namespace molarkit {

/// Where the bones and sprites of one skeleton are, in its node's space. Telling it the time costs next to nothing:
/// the work is done when something is asked.
class Pose {
 public:
  struct SlotState {
    const Sprite* sprite;
    float alpha;
  };

  explicit Pose(const Rig& rig);

  /// Begins to blend from what is shown now to the start of `clip`.
  void Begin(const RigClip& clip);
  /// Shows `clipTime` of the clip, when `seconds` have passed for the blend and the ambient clips.
  void Advance(float clipTime, float seconds);
  /// Shows that moment of the clip and of the ambient clips, with no blend.
  void Jump(float clipTime);
  /// Moves each ambient clip to a random moment, so that a crowd does not blink as one.
  void ShuffleAmbient();

  void Place(size_t bone, Vec2 position);

  const Affine& BoneTransform(size_t bone);
  Vec2 BoneScale(size_t bone);
  const std::vector<SlotState>& Slots();
  Affine SlotTransform(size_t slot) { return BoneTransform(rig_.slots[slot].bone) * rig_.slots[slot].toBone; }
  Rect Bounds(bool withHidden);

 private:
  struct Channels {
    std::vector<BonePose> bones;
    std::vector<SlotState> slots;
  };

  void Refresh();
  /// Fills `shown_` with the clip and its blend.
  void SampleClip();
  void AddAmbient();
  void LeanToTargets();
  void PlaceBonesFrom(size_t first);

  const Rig& rig_;
  const RigClip* clip_ = nullptr;
  float clipTime_ = 0;
  float blendLeft_ = 0;
  double ambientTime_ = 0;
  std::vector<float> ambientOffsets_;

  /// What shows where no clip has a key: the rig's rest pose, and the places that code gave to bones.
  Channels unkeyed_;
  Channels blendFrom_, shown_;
  std::vector<Affine> transforms_;
  bool stale_ = true;
};

}  // namespace molarkit
