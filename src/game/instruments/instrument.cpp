/*
 * Gives instruments their shared life cycle. ActiveGame clears the count and done_, subclasses
 * call CountProgress as they work, and FinishTask ends interaction and sets done_. The next
 * completed return then goes through ReportReturned. LockOnto and Unlock bracket the moments when
 * the tool, not the finger, decides the position.
 */
#include "game/instruments/instrument.h"

#include "engine/animation/skeleton.h"
#include "engine/core/time.h"
#include "game/data/event_bus.h"
#include "game/data/sound_manager.h"
#include "game/treatment/particle.h"

namespace molarkit {

void Instrument::OnEnable() {
  if (anim) anim->onComplete.Connect(*this, [this](std::string_view clip) { OnClipComplete(clip); });
}

void Instrument::OnDisable() {
  if (anim) anim->onComplete.Disconnect(*this);
}

void Instrument::ActiveGame() {
  Item::ActiveGame();
  progress_ = 0;
  done_ = false;
  PlayIdle();
}

void Instrument::PickUp() {
  Item::PickUp();
  GetNode().SetLocalRotation(rotateOnDown);
}

void Instrument::OnCompleteReturn() {
  Item::OnCompleteReturn();
  if (done_) ReportReturned();
}

void Instrument::PlayIdle() {
  if (!anim || !anim->Has(IDLE_ANIM)) return;
  anim->timeScale = 1;
  anim->Play(IDLE_ANIM, /*loop=*/true);
}

void Instrument::PlayOnce(std::string_view clip, float timeScale) {
  anim->timeScale = timeScale;
  anim->Play(clip);
}

void Instrument::PlaySound(SoundType sound, float volume) { SoundManager::Instance->PlaySound(sound, 0, volume); }
void Instrument::PlayLoop(SoundType sound, float volume) { SoundManager::Instance->PlaySoundPeriod(sound, volume); }
void Instrument::StopLoop() { SoundManager::Instance->StopSoundPeriod(); }
void Instrument::Sparkle(const Node& at) { Particle::Instance->Play(at.Position()); }

int Instrument::CountProgress() {
  ReportProgress(++progress_);
  return progress_;
}

void Instrument::ReportProgress(int progress) { PostEvent(*this, EventID::UpdateTaskProcess, progress); }

void Instrument::FinishTask() {
  done_ = true;
  canInteract_ = false;
  PostEvent(*this, EventID::TaskDone);
}

void Instrument::ReportReturned() {
  // A subclass may report from more than one path, so a completed item must not post again.
  if (isComplete_) return;
  Complete();
  PostEvent(*this, EventID::ItemCompeteReturn);
}

// The node moves by the gap between tip and target: with the node at (2, 1), its tip at (3, 3) and
// the target at (5, 5), it goes to (4, 3).
Tween Instrument::LockOnto(const Node& target, float seconds) {
  active_ = false;
  tween::Complete(GetNode());  // It may still be growing in the hand, which would carry the tip off the mark.
  return tween::Move(GetNode(), Vec2(GetNode().Position() + target.Position() - point->Position()), seconds);
}

void Instrument::Unlock() {
  active_ = true;
  // The finger may have lifted during the lock, so the touch-up runs now.
  if (!isDown_) OnTouchUp();
}

void Afterglow::Show() {
  left_ = seconds_;
  GetNode().SetActive(true);
}

void Afterglow::OnUpdate() {
  left_ -= Time::Delta();
  if (left_ <= 0) Hide();
}

}  // namespace molarkit
