#pragma once

#include "game/treatment/mouth/follow_bone_item.h"
#include "game/treatment/mouth/wear.h"

namespace molarkit {

class ParticleSystem;

/// One cloud of bad breath.
class HoiMieng final : public Component {
 public:
  Ref<ParticleSystem> _particleSystem;
  Ref<Node> centerPoint;
  bool doneXit = false;  ///< Sprayed away.

  void StartGame();
  /// One puff of the breath spray.
  Wear LamMo();
  int PuffsLeft() const;
};

/// Carries the clouds on the jaw.
class HoiMiengList final : public FollowBoneItem {
 private:
  float Lift() const override { return Patient() == LevelId::Dinosaur ? 1 : 0; }
};

/// The stench that billows out before the clouds appear.
class MuiHoi final : public Component {
 public:
  Ref<Skeleton> anim;

  void StartGame(Action comple);

 private:
  void OnCreate() override;

  Action completeAction_;
};

}  // namespace molarkit
