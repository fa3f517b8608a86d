/*
 * Squeezes cream onto cracked teeth one at a time. A contact claims the tooth and locks the tube
 * on, the end of that move starts the clip and the spot, and the clip's end counts the tooth and
 * unlocks.
 */
#include "game/instruments/cream_tube.h"

#include "game/data/object_pool.h"
#include "game/treatment/mouth/cream_spot.h"

namespace molarkit {

bool TuypKemKhuTrung::OnCollide(Node& target) {
  auto* tooth = target.Get<Tooth>();
  if (!tooth || tooth->state != ToothState::RangNut || tooth->HasKemKhuTrung) return false;
  // Marked at the contact, not after the squeeze, so the tooth cannot be taken twice.
  tooth->HasKemKhuTrung = true;
  curTooth_ = tooth;
  LockOnto(*tooth->centerPoint, 0.2f).OnComplete([this] { Squeeze(); });
  return true;
}

void TuypKemKhuTrung::Squeeze() {
  constexpr float kSlowly = 0.1f, kSeconds = 3;
  PlaySound(SoundType::TuypKemKhuTrung);
  PlayOnce(ACTION_ANIM, kSlowly);
  Node& spot = ObjectPool::Instance->GetCopy(*spotPf, curTooth_->centerPoint->Position());
  spot.SetParent(curTooth_->GetNode());
  spot.Require<Spot>().Show(*curTooth_, kSeconds);
}

void TuypKemKhuTrung::OnClipComplete(std::string_view clip) {
  if (clip != ACTION_ANIM) return;
  Sparkle(*childTf);
  std::erase(toothTargetsTmp_, curTooth_);
  PlayIdle();
  if (CountProgress() == Workload()) FinishTask();
  Unlock();
}

}  // namespace molarkit
