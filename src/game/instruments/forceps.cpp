/*
 * Pulls damaged teeth in steps driven by animator events. A contact stores the tooth and locks the
 * forceps on, and the end of that move starts the pull. The grip event passes the tooth to the
 * forceps, and the end of the pull calls in the tray and unlocks. With a tooth held, the next
 * contact opens the jaws, whose event drops it into a slot.
 */
#include "game/instruments/forceps.h"

#include "engine/animation/animator.h"
#include "game/data/util.h"
#include "game/treatment/sorting_order.h"
#include "game/treatment/waste_tray.h"

namespace molarkit {
namespace {

constexpr int kHeldTooth = order::kHeld + 1;

}  // namespace

void KimNhoRang::StartGame() {
  Gripper::StartGame();
  startParent_ = GetNode().Parent();
}

void KimNhoRang::PickUp() {
  Gripper::PickUp();
  SetOrders(kHeldTooth);
}

void KimNhoRang::SetLoadOrder(int order) {
  if (currentTooth_) currentTooth_->SetOrder(order);
}

bool KimNhoRang::OnCollide(Node& target) {
  if (currentTooth_) {
    animator->SetBool(kLetGo, true);
    return true;
  }
  auto* tooth = target.Get<Tooth>();
  if (!tooth || !tooth->IsOnHam() || tooth->state != ToothState::RangHong) return false;
  currentTooth_ = tooth;
  LookForTray();
  LockOnto(*tooth->nhoRangPoint, 0.2f).OnComplete([this] {
    animator->SetBool(currentTooth_->isRangDuoi ? kPullLower : kPullUpper, true);
  });
  GetNode().SetParent(target);
  return true;
}

void KimNhoRang::KimDiVaoEvent() {
  PlaySound(SoundType::KimNhoRang);
  // The forceps are still a child of the tooth here. They must move to the socket before the tooth
  // is hung from `rangPoint`.
  GetNode().SetParent(*emptyToothPair.at(currentTooth_->toothName));
  currentTooth_->status = ToothStatus::NotOnHam;
  currentTooth_->GetNode().SetParent(*rangPoint);
  currentTooth_->GetNode().SetZ(rangPoint->Z());
  SetLoadOrder(kHeldTooth);
}

void KimNhoRang::EndAnimNhoRang() {
  khayDungRac->GoIn({}, KhayDungRac::kWideSlots);
  Sparkle(*childTf);
  std::erase(toothTargetsTmp_, currentTooth_);
  GetNode().SetParent(*startParent_);
  animator->SetBool(kPullLower, false);
  animator->SetBool(kPullUpper, false);
  Unlock();
}

void KimNhoRang::ThaRangAnimEvent() {
  // Emptying `currentTooth_` makes the next contact look for a tooth again.
  Tooth& tooth = *std::exchange(currentTooth_, nullptr);
  Node& slot = Drop();
  tooth.GetNode().SetParent(slot);
  tooth.SetOrder(order::kWaste);
  tooth.MoveLocal(Util::GetLocalMoveToChildSourceSamePosTargetParent(tooth.GetNode(), *tooth.centerPoint, slot));
}

void KimNhoRang::EndThaRangAnimEvent() { animator->SetBool(kLetGo, false); }

}  // namespace molarkit
