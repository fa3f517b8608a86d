/*
 * Fills chipped teeth one at a time. OnCollide starts the slow action clip and locks the tube onto
 * the tooth; the end of that clip counts the tooth, starts the refill and unlocks.
 */
#include "game/instruments/composite_tube.h"

#include "game/treatment/mouth/chipped_tooth.h"

namespace molarkit {

int OngChuaComposite::Workload() const { return RangMe::kPerLevel; }

void OngChuaComposite::PickUp() {
  Instrument::PickUp();
  PlayIdle();
  Log::Info("Idle 1");
}

bool OngChuaComposite::OnCollide(Node& target) {
  constexpr float kSlowly = 0.3f;
  auto* chip = target.Get<RangMe>();
  if (!chip || chip->donePhunComposite) return false;
  currentRangMe_ = chip;
  PlayOnce(ACTION_ANIM, kSlowly);
  chip->PhunComposite();
  PlayLoop(SoundType::MayXitMangBam);
  LockOnto(*chip->doCompositePoint, 0.1f);
  return true;
}

void OngChuaComposite::OnClipComplete(std::string_view clip) {
  // The refill plays on after the unlock, and its own end brings back the idle clip.
  if (clip == REFILL) PlayIdle();
  if (clip != ACTION_ANIM) return;
  PlayOnce(REFILL);
  StopLoop();
  std::erase(hintObjectListTmp_, &currentRangMe_->GetNode());
  CheckDragHint();
  Sparkle(currentRangMe_->GetNode());
  if (CountProgress() == Workload()) FinishTask();
  Unlock();
}

}  // namespace molarkit
