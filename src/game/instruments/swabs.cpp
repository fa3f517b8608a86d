/*
 * Wears sores away by contact and takes the swab back to its bottle in two legs. Each OnCollide
 * filters its own kind of sore, applies the wear and passes the result to Dab, which handles
 * progress, particles and the end of the task. Lost contact or a touch-up stops the particles and
 * the motion effect.
 */
#include "game/instruments/swabs.h"

#include "engine/animation/particle_system.h"
#include "game/treatment/mouth/sores.h"
#include "game/treatment/sorting_order.h"

namespace molarkit {
namespace {

constexpr float kTurnSeconds = 0.2f;

}  // namespace

void Swab::ShowGuide() {
  if (!isDown_) {
    PlaceArrows();
    Log::Info("{} ShowGuide 1:{}", GetNode().name, Log::Flag(canInteract_));
  }
  binhTieuViem->DisHint();
}

void Swab::Hint() {
  if (canInteract_) binhTieuViem->Hint();
}

void Swab::DisHint() {
  if (canInteract_) binhTieuViem->DisHint();
}

void Swab::PickUp() {
  Item::PickUp();
  tween::Complete(GetNode());
  tween::Rotate(GetNode(), rotateOnDown, kTurnSeconds);
}

bool Swab::Dab(Sore& sore, Wear wear) {
  PlayLoop(SoundType::BinhXitLoi, 0.7f);
  if (wear.finished) {
    Sparkle(*sore.centerPoint);
    sore.doneXit = true;
    CountProgress();
    std::erase(hintObjectListTmp_, &sore.GetNode());
    CheckDragHint();
    particle->Stop();
  } else {
    MoveMotionRender();
    particle->Play();
  }
  if (progress_ == Workload()) FinishTask();
  return true;
}

void Swab::NotCollide() {
  particle->Stop();
  StopMotionRender();
}

void Swab::OnTouchUp() {
  Instrument::OnTouchUp();
  NotCollide();
}

// Goes to returnPoint first, and only on arrival drops to the resting order and starts the
// ordinary return. Both local positions must share a parent.
void Swab::Return() {
  DisHint();
  active_ = false;
  tween::Rotate(GetNode(), 0, kTurnSeconds);
  tween::LocalMove(GetNode(), returnPoint->LocalPosition(), 0.5f).OnComplete([this] {
    mainRender->order = order::kResting;
    Instrument::Return();
  });
}

bool QueTieuViem::OnCollide(Node& target) {
  auto* sore = target.Get<ViemLoiTo>();
  // The doneXit test comes before the wear call, so a finished sore cannot be counted twice.
  return sore && !sore->doneXit && Dab(*sore, sore->isVetLoet ? sore->RemoveBanByTime() : sore->RemoveBanScaleY());
}

bool QueViemMunLuoi::OnCollide(Node& target) {
  auto* blister = target.Get<MunLuoi>();
  return blister && !blister->doneXit && Dab(*blister, blister->RemoveBanByTime());
}

void QueViemMunLuoi::Return() {
  Swab::Return();
  tween::Scale(GetNode(), firstLocalScale, kTurnSeconds);
}

}  // namespace molarkit
