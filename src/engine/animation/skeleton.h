#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/renderer.h"

namespace molarkit {

class Pose;
struct Rig;
struct RigClip;

/// A joint of a `Skeleton`. It lives as long as the skeleton.
class Bone {
 public:
  Bone(Pose& pose, size_t index) : pose_(&pose), index_(index) {}

  /// In the space of the skeleton's node.
  Vec2 Position() const;
  /// The bone stays there, relative to its parent, wherever the clip does not key it.
  void SetPosition(Vec2 position);
  /// The product of the scales along the bones; the node's scale plays no part.
  Vec2 WorldScale() const;

 private:
  Pose* pose_;
  size_t index_;
};

/// A cut-out figure that plays the clips of a rig (see assets/README.md). Its clock and events run while it is live,
/// but it is posed only when it is seen or a bone is asked for.
class Skeleton final : public Renderer {
 public:
  /// Throws when there is no such rig.
  explicit Skeleton(std::string_view rig, int order = 0);
  ~Skeleton() override;

  /// The names of all baked rigs.
  static std::vector<std::string> AllRigs();

  /// Multiplies the speed of the current clip.
  float timeScale = 1;
  /// With the clip's name, at its end or at the end of each lap. A replaced clip reports nothing.
  Signal<std::string_view> onComplete;
  /// With the name of each event that the clip passes.
  Signal<std::string_view> onEvent;

  /// Blends into `clip`. One that is still playing goes on, and only takes the new `loop`. Throws for an unknown clip.
  void Play(std::string_view clip, bool loop = false);
  /// Shows that moment of the current and the ambient clips at once, without the events on the way.
  void Seek(float seconds);
  bool Has(std::string_view clip) const;
  /// In seconds. Throws for an unknown clip.
  float Duration(std::string_view clip) const;
  /// Empty before the first `Play`. A finished clip stays the current one.
  std::string_view Current() const;
  bool IsCurrent(std::string_view clip) const { return Current() == clip; }
  /// The clips that can be played: all but the ambient ones.
  std::vector<std::string> Clips() const;

  /// Null when there is no such bone.
  Bone* FindBone(std::string_view name);
  Vec2 WorldPosition(const Bone& bone) const;
  /// What the visible parts cover now, in the node's space.
  Rect LocalBounds() const;

  void Draw(Painter& painter) override;
  std::span<const int> Layers() const override;
  void DrawLayer(Painter& painter, int layer) override;

 private:
  void OnAnimate() override;
  /// Reports the events up to the clip's time. False when a listener has replaced the clip or stopped the skeleton.
  bool ReportEvents();

  const Rig& rig_;
  std::unique_ptr<Pose> pose_;
  std::vector<Bone> bones_;

  const RigClip* clip_ = nullptr;
  float time_ = 0;
  size_t nextEvent_ = 0;
  int plays_ = 0;
  bool loop_ = false;
  bool finished_ = false;
};

}  // namespace molarkit
