/*
 * Takes a patient from its seat to the start of its level. `state_` runs from Seated through
 * Standing, AwaitingLead and Walking to AtDoor, and `SitDown` returns it to Seated. While seated,
 * `Idle`, `Fidget` and `OnClipComplete` hand control round in a loop, until a tap leaves it
 * through `OnClick` and `Move`. From there the nurse's callbacks advance the state, and the
 * physics step does the walking. `curAnim_` is the view in use, so `Show` must run before anything
 * plays a clip or sets the order.
 */
#include "game/clinic/player_at_home.h"

#include <array>

#include "engine/animation/skeleton.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/clinic/camera_follow.h"
#include "game/clinic/cat_nurse.h"
#include "game/clinic/dentist_home.h"
#include "game/data/event_bus.h"
#include "game/data/patient_data.h"
#include "game/data/real_time_data.h"
#include "game/data/sound_manager.h"
#include "game/ui/home_panel.h"
#include "services/firebase_manager.h"

namespace molarkit {
namespace {

constexpr std::string_view kSideIdle = "1_Side_Sit_idle", kFrontIdle = "1_Sit_idle";
constexpr std::array<std::string_view, 2> kSideFidgets{"1_Side_Sit_idle2", "1_Side_Sit_idle3"};
constexpr std::array<std::string_view, 3> kFrontFidgets{"1_Sit_idle2", "1_Sit_idle3", "1_Sit_idle4"};
constexpr std::string_view kSideRise = "2_Side_Sit_to_Walk", kFrontRise = "2_Sit_stand";
constexpr std::string_view kStand = "2_Stand_idle", kWalk = "3_Walk";

/// Each further seat lies one order behind the first.
constexpr int kFirstSeatOrder = 7, kOnFootOrder = 10;
constexpr int kShortestRest = 3, kLongestRest = 6;
constexpr double kSecondsBetweenTaps = 1;
/// How far a tapping finger may slide, as a share of the screen's height.
constexpr float kLongestSlip = 0.12f;

constexpr float kOnFootScale = 1.1f, kGrowSeconds = 0.5f;
constexpr float kHopHeight = 0.5f, kHopUpSeconds = 0.2f;
// Takes the place of `jumpDownDis` for `LevelId::Chuot` on a side seat. With `kSideHopReach`
// added, the hop lands at (1, -1) from the seat.
constexpr Vec2 kMouseSideHop{0.5f, -1};
/// The patient sets off once the nurse is this far ahead, and has arrived when it is this near her.
constexpr float kNurseLead = 3, kArrivalRadius = 0.2f;
constexpr float kWalkClipSpeed = 1.5f;
constexpr float kDoorSeconds = 0.7f;

}  // namespace

void PlayerAtHome::OnEnable() {
  for (const auto& view : {sideAnim, opAnim}) {
    view->onComplete.Connect(*this, [this](std::string_view clip) { OnClipComplete(clip); });
  }
}

void PlayerAtHome::OnDisable() {
  for (const auto& view : {sideAnim, opAnim}) view->onComplete.Disconnect(*this);
}

void PlayerAtHome::StartGame(Vec3 localStartPos, int posId, Node& path, bool isSide) {
  GetNode().SetLocalPosition(localStartPos);
  startLocalPos_ = localStartPos;
  posId_ = posId;
  curPath_ = path;
  isSide_ = isSide;
  SitDown();
}

void PlayerAtHome::ReStart() { StartGame(startLocalPos_, posId_, *curPath_, isSide_); }

// Leaves `startLocalPos_` and `curPath_` alone, so a later `ReStart` still uses those of the last
// `StartGame`. Clearing `ClickedAdCharacter` lets `OnTap` accept taps again.
void PlayerAtHome::SetSkin(LevelId lvId, bool isSide, bool /*isLock*/, int pId) {
  levelId = lvId;
  isSide_ = isSide;
  posId_ = pId;
  RealTimeData::ClickedAdCharacter = false;
  if (lvId == LevelId::Chuot && isSide) jumpDownDis = kMouseSideHop;
  SitDown();
}

void PlayerAtHome::SitDown() {
  state_ = State::Seated;
  GetNode().Require<BoxCollider>().SetEnabled(true);
  ShowShadow(isSide_ ? shadowSitSide : shadowSitOp);
  Show(isSide_ ? *sideAnim : *opAnim);
  // Must follow `Show`, which picks the view. Seat 0 gets order 7 and seat 2 gets order 5, below
  // the 10 of a patient on foot.
  curAnim_->order = kFirstSeatOrder - posId_;
  Idle();
}

void PlayerAtHome::Show(Skeleton& view) {
  for (const auto& each : {sideAnim, opAnim}) each->GetNode().SetActive(each == &view);
  // `HideAnim` switches the parent off too, so activating the view alone would not bring it back.
  view.GetNode().Parent()->SetActive(true);
  // Undoes the faster walk, which would otherwise carry over to the next clip on this view.
  view.timeScale = 1;
  curAnim_ = view;
}

void PlayerAtHome::ShowShadow(const Ref<Node>& shown) {
  for (const auto& shadow : {shadowSitSide, shadowSitOp, shadowStand}) {
    // Absent shadows are skipped, so passing null hides all that exist.
    if (shadow) shadow->SetActive(shadow == shown);
  }
}

void PlayerAtHome::HideAnim() {
  curAnim_->GetNode().SetActive(false);
  curAnim_->GetNode().Parent()->SetActive(false);
  ShowShadow(nullptr);
  GetNode().Require<BoxCollider>().SetEnabled(false);
}

void PlayerAtHome::SetLayer() { curAnim_->order = kOnFootOrder; }

void PlayerAtHome::Idle() {
  curAnim_->Play(isSide_ ? kSideIdle : kFrontIdle, true);
  ActionIdle();
}

void PlayerAtHome::ActionIdle() {
  // Drops the earlier wait, so that two fidget timers never run side by side.
  actionCo_.Stop();
  actionCo_ = StartRoutine(Fidget());
}

// Runs once for each rest. The end of the clip it plays reaches `OnClipComplete`, whose `Idle`
// starts the next wait.
Routine PlayerAtHome::Fidget() {
  co_await Seconds(static_cast<float>(Random::Int(kShortestRest, kLongestRest + 1)));
  actionAnimName_ = isSide_ ? Random::Pick(kSideFidgets) : Random::Pick(kFrontFidgets);
  if (curAnim_->Has(actionAnimName_)) curAnim_->Play(actionAnimName_);
}

void PlayerAtHome::OnClipComplete(std::string_view clip) {
  if (clip == actionAnimName_ && state_ == State::Seated) {
    Idle();
  } else if (clip == kSideRise || clip == kFrontRise) {
    // Standing and walking use the side view, even for a patient that sat facing front. As the
    // view may have just changed, the order has to be set again on the new one.
    Show(*sideAnim);
    SetLayer();
    curAnim_->Play(kStand, true);
  }
}

void PlayerAtHome::OnTouchDown() { touchDownAt_ = Input::Pointer(); }

// The shared `ClickedAdCharacter` is set only after the tests pass, and then blocks taps on the
// other patients too. On a screen 1000 high, the finger may end up to 120 from where it went down.
void PlayerAtHome::OnTap() {
  // A dragged floor follows the finger, so a drag that begins on a patient also ends on it.
  if (Distance(touchDownAt_, Input::Pointer()) > kLongestSlip * static_cast<float>(Screen::Size().y)) return;
  // Empty until this patient's first accepted tap; refused taps do not restart the second.
  const bool tooSoon = clickTime_ && Time::WallSecondsSince(*clickTime_) < kSecondsBetweenTaps;
  const bool atRest = CameraFollow::instance->active && !DentistHome::instance->IsLobbyMoving();
  if (tooSoon || !atRest || RealTimeData::ClickedAdCharacter) return;
  clickTime_ = Time::Wall();
  RealTimeData::ClickedAdCharacter = true;
  OnClick(false);
}

// A direct call skips the tests of `OnTap`, but still needs a seated patient and a clinic with
// nobody chosen.
void PlayerAtHome::OnClick(bool /*isReward*/) {
  DentistHome& clinic = *DentistHome::instance;
  if (state_ != State::Seated || clinic.curChoosed != LevelId::None) return;
  if (HomePanel::instance) HomePanel::instance->EnDisShopBtn(false);
  if (!isTest) clinic.curChoosed = levelId;
  SoundManager::Instance->PlaySound(SoundType::SelectPlayerAtHome);
  FirebaseManager::LogEvent("x_play_start", {{"level_name", NameOf(levelId)}});
  Move();
}

// The nurse sets the pace: her first callback starts the hop, and her second lets `OnFixedUpdate`
// begin to follow her.
void PlayerAtHome::Move() {
  CatNurse::Instance->MoveToPatient(levelId, posId_, WhileAlive(*this, [this] { HopDown(); }),
                                    WhileAlive(*this, [this] { state_ = State::AwaitingLead; }));
}

void PlayerAtHome::HopDown() {
  state_ = State::Standing;
  // A fidget still waiting would otherwise cut into the rise clip.
  actionCo_.Stop();
  const std::string_view rise = isSide_ ? kSideRise : kFrontRise;
  curAnim_->Play(rise);
  SetLayer();
  ShowShadow(shadowStand);

  Node& node = GetNode();
  const Vec2 seat = node.Position();
  const Vec2 landing = seat + jumpDownDis + Vec2(isSide_ ? kSideHopReach : 0, 0);
  tween::Scale(node, kOnFootScale, kGrowSeconds);
  // Both moves together last as long as the rise clip: for a clip of 1 second, 0.2 up and 0.8
  // down. The clip must therefore be longer than `kHopUpSeconds`.
  Sequence(*this)
      .Append(tween::Move(node, seat + Vec2(0, kHopHeight), kHopUpSeconds))
      .Append(tween::Move(node, landing, curAnim_->Duration(rise) - kHopUpSeconds))
      .OnComplete([] { CatNurse::Instance->Contact(); });
}

void PlayerAtHome::OnFixedUpdate() {
  if (state_ == State::AwaitingLead || state_ == State::Walking) FollowNurse();
}

void PlayerAtHome::FollowNurse() {
  const Vec2 nurse = CatNurse::Instance->GetNode().Position();
  const Vec2 feet = curAnim_->GetNode().Position();
  if (state_ == State::AwaitingLead) {
    // Tested only before the walk begins, so the patient does not halt when it comes within 3
    // units of her again.
    if (Distance(feet, nurse) <= kNurseLead) return;
    state_ = State::Walking;
    curAnim_->timeScale = kWalkClipSpeed;
    curAnim_->Play(kWalk, true);
  }
  const Vec2 step = MoveTowards(feet, nurse, speed * Time::kPhysicsStep);
  // The skeleton's position is steered, but it is the node that moves, by the same shift. With the
  // feet at (2, 1), the node at (2, 0.5) and a step to (2.1, 1), the node goes to (2.1, 0.5) and
  // its z becomes 1.
  GetNode().SetPosition(Vec2(GetNode().Position()) + step - feet).SetZ(step.y);
  if (Distance(step, nurse) <= kArrivalRadius) GotoLevel();
}

void PlayerAtHome::GotoLevel() {
  // Leaving Walking keeps the next physics step from starting `EnterDoor` a second time.
  state_ = State::AtDoor;
  StartRoutine(EnterDoor());
}

Routine PlayerAtHome::EnterDoor() {
  DentistHome::instance->CloseDoor(levelId);
  co_await Seconds(kDoorSeconds);
  CatNurse::Instance->Reset();
  PatientData::PlayLevelAtTime(levelId);
  // Listeners run inside this call, so the door, the nurse and `PatientData` must be dealt with
  // before it.
  PostEvent(*this, EventID::StartLevel, static_cast<int>(levelId));
}

}  // namespace molarkit
