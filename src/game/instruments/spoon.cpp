#include "game/instruments/spoon.h"

#include "engine/animation/skeleton.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "game/treatment/mouth/tooth_mark.h"

namespace molarkit {

void ThiaCao::ActiveGame() {
  Instrument::ActiveGame();
  collideTag = ragTag;
  ShowInHand(false);
}

void ThiaCao::ShowGuide() {
  if (canInteract_ && !isDown_) PlaceArrows();
  batCao->DisHint();
}

void ThiaCao::Hint() {
  Log::Info("Hint 1:{} !isDown", Log::Flag(canInteract_));
  if (canInteract_) batCao->Hint();
}

void ThiaCao::DisHint() {
  Log::Info("DisHint 1");
  if (canInteract_) batCao->DisHint();
}

void ThiaCao::ShowInHand(bool inHand) {
  thia1->GetNode().SetActive(!inHand);
  anim->GetNode().SetActive(inHand);
  batCao->GetNode().Require<BoxCollider>().SetEnabled(inHand);
}

// The spoon is the bowl's child, and must not jump when the bowl changes size.
void ThiaCao::ScaleBowl(float scale) {
  Node &spoon = GetNode(), &bowl = batCao->GetNode();
  const Vec2 ratio = bowl.LocalScale() / scale;
  bowl.SetLocalScale(scale);
  spoon.SetLocalPosition(Vec2(spoon.LocalPosition()) * ratio).SetLocalScale(spoon.LocalScale() * ratio);
}

void ThiaCao::PickUp() {
  Item::PickUp();
  ShowInHand(true);
  Load();
  ScaleBowl(kBowlInUse);
}

void ThiaCao::Load() {
  anim->Play(IDLE_ANIM, /*loop=*/true);
  hasCao_ = true;
  collideTag = ragTag;
}

bool ThiaCao::OnCollide(Node& target) {
  if (!hasCao_) {
    PlaySound(SoundType::InstrumentDown);
    Load();
    return false;
  }
  auto* cavity = target.Get<VetBan>();
  if (!cavity || cavity->toothBan != ToothBan::LoSau || !cavity->IsDaKhoan2()) return false;
  currentVetBan_ = cavity;
  hasCao_ = false;
  collideTag = batCaoTag;
  LockOnto(target, 0.1f).OnComplete([this] {
    currentVetBan_->DoCao(doCao1RangAmount);
    PlayOnce(ACTION_ANIM);
    PlaySound(SoundType::ThiaCao);
  });
  return true;
}

void ThiaCao::OnClipComplete(std::string_view clip) {
  if (clip != ACTION_ANIM) return;
  active_ = true;
  Log::Info("doCaoCnt:{}", CountProgress());
  if (currentVetBan_->IsDaHoanThanhDoCao()) {
    std::erase(toothTargetsTmp_, currentVetBan_->tooth);
    Sparkle(currentVetBan_->GetNode());
  }
  if (progress_ == Workload()) {
    FinishTask();
    Log::Info("canInteract:{}", Log::Flag(canInteract_));
  }
  OnTouchUp();
}

// The bowl shrinks back even while a scoop holds the spoon. Under a spoon at rest it is at rest already, though it may
// be in the middle of a pulse, which must not rescale the spoon.
void ThiaCao::OnTouchUp() {
  if (!IsResting()) ScaleBowl(kBowlAtRest);
  Instrument::OnTouchUp();
}

void ThiaCao::OnCompleteReturn() {
  ShowInHand(false);
  Instrument::OnCompleteReturn();
}

}  // namespace molarkit
