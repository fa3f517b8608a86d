/*
 * Works food scraps loose by repeated tugs. The thread's trigger turns a touch, and each further
 * half second of contact, into a tug counted per scrap; the fifth one takes the scrap off the hint
 * lists, and the task ends when none is left.
 */
#include "game/instruments/floss.h"

#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "game/data/sound_manager.h"
#include "game/treatment/mouth/food_scrap.h"
#include "game/treatment/particle.h"

namespace molarkit {
namespace {

constexpr int kTugsToLoosen = 5;
constexpr float kTugSeconds = 0.5f;

ThucAnThua* AsScrap(const BoxCollider& collider) {
  return collider.GetNode().name == ThucAnThua::kName ? collider.GetNode().Get<ThucAnThua>() : nullptr;
}

}  // namespace

void ChiNhaKhoa::OnCreate() {
  Instrument::OnCreate();
  // Moved out from under the floss, so that it stays at the scrap while the floss is dragged on.
  ps->GetNode().SetParent(*GetNode().Parent());
}

void ChiNhaKhoa::Vacham(Node& scrap) {
  MoveMotionRender();
  ps->GetNode().SetPosition(scrap.Position());
  ps->Show();
}

void ChiNhaKhoa::Remove(Node& scrap) {
  StopMotionRender();
  // This shortens the list that Workload measures, so the end is told by an empty list.
  std::erase(hintObjectList, &scrap);
  std::erase(hintObjectListTmp_, &scrap);
  CheckDragHint();
  CountProgress();
  if (hintObjectList.empty()) FinishTask();
}

void ChiNhaKhoa::OnTouchUp() {
  Instrument::OnTouchUp();
  StopMotionRender();
}

void ChiNhaKhoa::OnCompleteReturn() {
  StopMotionRender();
  Instrument::OnCompleteReturn();
}

void ChiNhaKhoaCollide::OnTriggerEnter(BoxCollider& other) {
  ThucAnThua* scrap = AsScrap(other);
  if (!scrap) return;
  timeStay_ = 0;
  if (!scrap->removed) Tug(*scrap);
}

void ChiNhaKhoaCollide::OnTriggerStay(BoxCollider& other) {
  ThucAnThua* scrap = AsScrap(other);
  if (!scrap || scrap->removed) return;
  // Held still, the thread tugs at the touch and then about every 0.5 s, so a fresh scrap comes
  // loose after roughly 2 s.
  timeStay_ += Time::kPhysicsStep;
  if (timeStay_ <= kTugSeconds) return;
  timeStay_ = 0;
  Tug(*scrap);
}

void ChiNhaKhoaCollide::OnTriggerExit(BoxCollider& other) {
  if (!AsScrap(other)) return;
  timeStay_ = 0;
  stopSound_.Kill();
  SoundManager::Instance->StopSoundPeriod();
}

void ChiNhaKhoaCollide::Tug(ThucAnThua& scrap) {
  chiNhaKhoa->Vacham(scrap.GetNode());
  // The count survives a break in contact, so tugs from separate touches add up.
  if (++collideCounter_[&scrap] == kTugsToLoosen) {
    chiNhaKhoa->Remove(scrap.GetNode());
    Particle::Instance->Play(scrap.GetNode().Position());
    scrap.Remove();
  }
  SoundManager::Instance->PlaySoundPeriod(SoundType::BinhXitLoi, 0.7f);
  // A new tug replaces the pending stop, so the sound ends 0.1 s after the last one.
  stopSound_.Kill();
  stopSound_ = tween::After(*this, 0.1f, [] { SoundManager::Instance->StopSoundPeriod(); });
}

}  // namespace molarkit
