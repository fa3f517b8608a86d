#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/data/level_id.h"
#include "game/treatment/mouth/jaw.h"
#include "game/treatment/mouth/tooth.h"

namespace molarkit {

class Bone;
class Skeleton;

/// A skeleton for each patient.
using AnimPair = std::map<LevelId, Ref<Skeleton>>;

/// The patient in the chair. It opens and closes its mouth, keeps its teeth on the jaw, and watches the instrument.
class Player final : public Component {
 public:
  static constexpr std::string_view ANIM_IDLE = "1_Sit_idle";
  static constexpr std::string_view ANIM_OPEN = "GP_Open";
  static constexpr std::string_view ANIM_HOLD = "GP_Hold";
  static constexpr std::string_view ANIM_CLOSE = "GP_Close";
  static constexpr std::string_view DONE_ANIM = "3_Done";
  /// The event at which the lips part, and at which they meet again.
  static constexpr std::string_view ANIM_EVENT = "Teeth";

  /// The character that the level loader names, once created. One that the template sets is a placeholder.
  Ref<Skeleton> anim;
  std::string boneNameEyeTarget;

  /// Sits and waits.
  void ActiveGame(LevelId lvId);
  /// Opens the mouth: `IsStartOpenMouth` follows, and then `DoneHaMom`.
  void StartGame();
  /// `CloseMouthAnimEvent` follows, and then `DoneCloseMouth`.
  void CloseMouth();
  void Happy();

  const Teeth& GetTeeth() const { return teeth_; }

  /// Looks at a point of the world.
  void LookAt(Vec2 pos);
  /// Looks ahead again in a second.
  void DisLookAt();
  void LookLerp(Vec2 skeletonSpacePos);

 private:
  void OnCreate() override { InitPlayer(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void InitPlayer();
  void OnSkeletonEvent(std::string_view name);
  void OnClipComplete(std::string_view clip);

  LevelId levelId_ = LevelId::None;
  Teeth teeth_;
  /// The bones that the teeth ride on, by the teeth's names, and the jaw, which gives them their size.
  std::map<std::string, BoneRef, std::less<>> bonePair_;
  BoneRef boneM1_;
  Bone* boneEyeTarget_ = nullptr;
  Vec2 startLocalPosEyeTarget_{0};
  Tween look_, lookBack_;
  bool isStartOpenMouth_ = false;
  int happyAnimCnt_ = 0;
};

}  // namespace molarkit
