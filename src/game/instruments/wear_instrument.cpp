/*
 * Turns frames of contact into a working state and a count of finished marks. A subclass hands
 * each frame's wear to Apply, which starts the effects; NotCollide ends them when a mark is
 * finished or the instrument is released.
 */
#include "game/instruments/wear_instrument.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"

namespace molarkit {

void WearInstrument::ActiveGame() {
  Instrument::ActiveGame();
  finishedMarks_ = 0;
}

void WearInstrument::PickUp() {
  Instrument::PickUp();
  if (manner_.alwaysOn) anim->Play(ACTION_ANIM, /*loop=*/true);
}

bool WearInstrument::Apply(Wear wear, const Node& sparkleAt, const Tooth* tooth) {
  working_ = true;
  StartWork();
  if (wear.has) CountProgress();
  if (manner_.reportsEveryFrame) ReportProgress(progress_);
  if (!wear.finished) return true;

  NotCollide();
  Sparkle(sparkleAt);
  std::erase(toothTargetsTmp_, tooth);
  if (++finishedMarks_ == Goal()) FinishTask();
  return true;
}

void WearInstrument::StartWork() {
  if (anim) anim->Play(ACTION_ANIM, /*loop=*/true);
  if (animator) animator->SetBool(kWorking, true);
  if (ps) ps->Play();
  PlayLoop(manner_.sound, manner_.volume);
}

void WearInstrument::StopWork() {
  // An always-on instrument keeps its action clip between marks, and goes idle in
  // OnCompleteReturn.
  if (!manner_.alwaysOn) PlayIdle();
  if (animator) animator->SetBool(kWorking, false);
  if (ps) ps->Stop();
  if (!manner_.soundRunsOut) StopLoop();
}

void WearInstrument::NotCollide() {
  // Release and a finished mark both come here, and the exchange lets StopWork run once per spell
  // of work.
  if (std::exchange(working_, false)) StopWork();
}

void WearInstrument::OnTouchUp() {
  Instrument::OnTouchUp();
  NotCollide();
}

void WearInstrument::OnCompleteReturn() {
  PlayIdle();
  Instrument::OnCompleteReturn();
}

}  // namespace molarkit
