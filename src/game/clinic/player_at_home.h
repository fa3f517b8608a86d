#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "game/data/level_id.h"

namespace molarkit {

class Skeleton;

/// A waiting patient. It fidgets on its seat until it is tapped; then it hops down for the nurse, follows her through
/// the door and asks for its level with `StartLevel`. Its node has the collider that takes the tap.
class PlayerAtHome final : public Component, public TouchHandler {
 public:
  /// The hop off a side seat lands this much farther right than `jumpDownDis`.
  static constexpr float kSideHopReach = 0.5f;

  LevelId levelId = LevelId::None;
  /// Units a second.
  float speed = 1;
  /// Where the hop lands, from the seat.
  Vec2 jumpDownDis{0};
  /// The patient from the side and from the front. Each lies under a parent of its own.
  Ref<Skeleton> sideAnim, opAnim;
  /// Each may be absent.
  Ref<Node> shadowSitSide, shadowSitOp, shadowStand;
  /// A test patient is fetched without becoming the clinic's chosen one.
  bool isTest = false;

  /// Sits down on seat number `posId`.
  void StartGame(Vec3 localStartPos, int posId, Node& path, bool isSide);
  /// Sits down again on the same seat.
  void ReStart();
  /// Becomes another patient on another seat, without moving.
  void SetSkin(LevelId lvId, bool isSide, bool isLock, int pId);
  /// Leaves the room, treated: it cannot be seen or tapped until it is seated again.
  void HideAnim();

  void Idle();
  /// Schedules the next fidget.
  void ActionIdle();

  /// Starts the fetch, unless one is under way.
  void OnClick(bool isReward);
  /// Calls the nurse.
  void Move();
  /// Comes to the front of the room.
  void SetLayer();
  /// Has the door closed, and asks for the level.
  void GotoLevel();
  Vec3 GetOffset() const { return Vec3(0); }

  void OnTouchDown() override;
  void OnTap() override;

 private:
  enum class State { Seated, Standing, AwaitingLead, Walking, AtDoor };

  void OnEnable() override;
  void OnDisable() override;
  void OnFixedUpdate() override;

  void SitDown();
  void Show(Skeleton& view);
  void ShowShadow(const Ref<Node>& shown);
  Routine Fidget();
  void OnClipComplete(std::string_view clip);
  void HopDown();
  void FollowNurse();
  Routine EnterDoor();

  State state_ = State::Seated;
  Vec3 startLocalPos_{0};
  int posId_ = 0;
  Ref<Node> curPath_;
  bool isSide_ = false;
  Ref<Skeleton> curAnim_;
  RoutineHandle actionCo_;
  std::string_view actionAnimName_;
  std::optional<WallTime> clickTime_;
  Vec2 touchDownAt_{0};  ///< On the screen.
};

}  // namespace molarkit
