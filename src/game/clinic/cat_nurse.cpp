/*
 * Runs a fetch as a chain: MoveToPatient() starts the Fetch() routine, OnFixedUpdate() walks the
 * points, EndMoveToPatient() reports the arrival, and the end of the talk clip started by
 * Contact() sends her back along the same points. Reset() has to come before the next fetch, since
 * it clears the flag that would keep the next arrival from being reported.
 */
#include "game/clinic/cat_nurse.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/clinic/camera_follow.h"
#include "game/data/sound_manager.h"

namespace molarkit {
namespace {

constexpr std::string_view kIdle = "1_Idle", kWalking = "2_Walking", kTalk = "3_Talk";

constexpr float kSecondsBeforePan = 0.2f, kSecondsBeforeWalk = 1.5f;
/// A point counts as reached from this far away.
constexpr float kPointRadius = 0.5f;
constexpr float kWalkClipSpeed = 1.35f;

}  // namespace

// Seat 2 gives 4 for a small patient and 5 for a large one; seats outside 0 to 4 give 10 or 11, so
// `paths` needs twelve entries.
int CatNurse::PathIndex(LevelId levelId, int seat) {
  const bool isLarge = levelId >= LevelId::Monkey && levelId <= LevelId::BrownBear;
  return 2 * (seat >= 0 && seat < kSeats ? seat : kSeats) + (isLarge ? 1 : 0);
}

void CatNurse::OnCreate() {
  Instance = this;
  GetNode().SetPosition(paths.at(0)->Child(0).Position());
}

void CatNurse::OnStart() { anim->GetNode().SetActive(false); }

void CatNurse::OnEnable() {
  anim->onComplete.Connect(*this, [this](std::string_view clip) {
    if (clip != kTalk) return;
    if (endContactAction_) endContactAction_();
    MoveToDoor();
  });
  anim->onEvent.Connect(*this, [](std::string_view event) {
    Log::Info("{}", event);
    SoundManager::Instance->PlaySoundContact();
  });
}

void CatNurse::OnDisable() {
  anim->onComplete.Disconnect(*this);
  anim->onEvent.Disconnect(*this);
}

void CatNurse::MoveToPatient(LevelId levelId, int pId, Action ac, Action endContact) {
  endMoveToPlayerAction_ = std::move(ac);
  endContactAction_ = std::move(endContact);
  anim->GetNode().SetActive(true);
  Stand();
  StartRoutine(Fetch(PathIndex(levelId, pId)));
}

Routine CatNurse::Fetch(int pathIndex) {
  co_await Seconds(kSecondsBeforePan);
  CameraFollow::instance->SetPlayer(GetNode());
  co_await Seconds(kSecondsBeforeWalk);
  movePoints_.clear();
  for (const Node* point : paths.at(pathIndex)->Children()) movePoints_.emplace_back(point->Position());
  startGame_ = true;
  SetOff(true);
}

void CatNurse::Stand() {
  anim->timeScale = 1;
  anim->Play(kIdle, true);
}

void CatNurse::SetOff(bool facingLeft) {
  // Point 0 is where she sets off from, so a path needs at least two points.
  pointId_ = 1;
  anim->GetNode().SetLocalScale(Vec2(facingLeft ? -1 : 1, 1));
  anim->timeScale = kWalkClipSpeed;
  anim->Play(kWalking, true);
}

void CatNurse::OnFixedUpdate() {
  // The clip doubles as her state: during idle and talk she stays put, even with startGame_ set.
  if (!startGame_ || !anim->IsCurrent(kWalking)) return;
  const Vec2 point = movePoints_.at(pointId_);
  GetNode().SetPosition(MoveTowards(GetNode().Position(), point, speed * Time::kPhysicsStep));
  if (Distance(GetNode().Position(), point) > kPointRadius) return;
  if (pointId_ + 1 < movePoints_.size()) {
    ++pointId_;
  } else if (!isEndMoveToPatient_) {
    // Not reached on the way back, where the flag is still set from the arrival at the seat.
    EndMoveToPatient();
  }
}

void CatNurse::OnLateUpdate() { GetNode().SetZ(GetNode().Position().y); }

void CatNurse::EndMoveToPatient() {
  isEndMoveToPatient_ = true;
  if (endMoveToPlayerAction_) endMoveToPlayerAction_();
  Stand();
}

void CatNurse::Contact() { anim->Play(kTalk); }

void CatNurse::MoveToDoor() {
  CameraFollow::instance->OnNurseMoveToDoor();
  // Reversed in place, the list starts at the seat, so SetOff() can begin at index 1 again.
  std::ranges::reverse(movePoints_);
  SetOff(false);
}

void CatNurse::Reset() {
  anim->GetNode().SetActive(false);
  isEndMoveToPatient_ = startGame_ = false;
}

}  // namespace molarkit
