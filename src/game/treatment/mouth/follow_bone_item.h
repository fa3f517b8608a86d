#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/data/level_id.h"
#include "game/treatment/mouth/jaw.h"

namespace molarkit {

class Skeleton;

/// Something in the mouth that rides on a bone of the patient, and grows and shrinks with the jaw.
class FollowBoneItem : public Component {
 public:
  std::string boneName;
  Vec2 AddPosBone{0};
  /// It follows its bone.
  bool isStartOpenMouth = false;
  bool canInteract = false;

  /// Shown, at no size until it follows: at once with `startedOpenMouth`, and otherwise soon after the lips part.
  virtual void ActiveGame(Skeleton& an, bool startedOpenMouth);
  virtual void StartGame() { canInteract = true; }
  void DeActiveBone() { isStartOpenMouth = false; }

 protected:
  /// The patient of the level; `None` without a level loader.
  static LevelId Patient();

  void OnCreate() override;
  virtual void UpdateFollow();
  /// Once, when the mouth has finished opening.
  virtual void DoneScale() {}
  /// How far above its bone it sits in this patient's mouth.
  virtual float Lift() const { return 0; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override { UpdateFollow(); }

  Ref<Skeleton> anim_;
  /// The jaw, and the bone that it rides on.
  BoneRef boneM1_, bowlBone_;
  Vec2 firstLossyScale_{1};
  bool isDoneScale_ = false;
};

}  // namespace molarkit
