/*
 * Fits a brace over a whole arch by drag and drop, then straightens the teeth under it. Picking a
 * brace up stops the wandering hint and flashes its target. A hit hides the target and hops the
 * brace onto it; on landing, the controller tweens that arch's teeth and calls back so that
 * progress is posted. The placed count is static, so the braces share it, and ActiveGame on either
 * one resets it. The controller sets `instance` in OnCreate, which must come before the first hint
 * or pick-up.
 */
#include "game/instruments/arch_braces.h"

#include "engine/animation/skeleton.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "game/data/config.h"
#include "game/data/event_bus.h"
#include "game/treatment/hop.h"
#include "game/treatment/particle.h"
#include "game/treatment/patient.h"

namespace molarkit {

void NiengRang2Target::OnCreate() {
  FollowBoneItem::OnCreate();
  DisHint();
}

void NiengRang2Target::Hint() {
  col2D->SetEnabled(true);
  render->SetEnabled(true);
  // A killed fade can leave a part-way alpha, so each flash starts from full opacity.
  render->color.a = 1;
  tween::Fade(*render, 0.5f, 0.5f).SetLoops(Tween::kForever, Loop::Yoyo);
}

void NiengRang2Target::DisHint() {
  tween::Kill(*render);
  render->SetEnabled(false);
  col2D->SetEnabled(false);
}

Vec2 NiengRang2Target::GetPosition() {
  render->SetEnabled(false);
  return render->GetNode().Position();
}

void NiengRang2::ActiveGame() {
  Item::ActiveGame();
  cnt = 0;
}

void NiengRang2::ShowGuide() { NiengRang2Controller::instance->Hint(); }
void NiengRang2::OnCompleteReturn() { NiengRang2Controller::instance->Hint(); }
void NiengRang2::DoneHint() { NiengRang2Controller::instance->Hint(); }

void NiengRang2::PickUp() {
  Item::PickUp();
  GetNode().SetLocalScale(scaleOnDown);
  mTarget->Hint();
  NiengRang2Controller::instance->DisHint();
}

void NiengRang2::Drag(Vec2 point) {
  constexpr double kSecondsBetweenReports = 0.2;
  // The time is stamped only when ReportDrag returns true, so a refused report is tried again on
  // the next drag.
  if (Time::WallSecondsSince(dragTime_) > kSecondsBetweenReports && ReportDrag(point)) dragTime_ = Time::Wall();
  GetNode().SetPosition(point + Vec2(Config::OFFSET_ON_TOUCH));
}

void NiengRang2::OnTouchUp() {
  if (!active_) return;
  isDown_ = false;
  if (!canInteract_ || Probe()) return;
  if (allowReturn) mTarget->DisHint();
  Item::OnTouchUp();
}

bool NiengRang2::OnCollide(Node& collider) {
  mTarget->DisHint();
  // OnTouchUp checks both flags, so another release during or after the hop does nothing.
  active_ = canInteract_ = false;
  auto& target = collider.Parent()->Require<NiengRang2Target>();
  const bool isUp = target.GetNode().name.find("Tren") != std::string::npos;
  const Vec2 place = target.GetPosition();
  Hop(GetNode(), place, place.y + 1.5f, 0.5f).OnComplete([this, isUp] {
    NiengRang2Controller::instance->DoneTooth(isUp, [this] { OnArchStraight(); });
    Particle::Instance->Play(GetNode().Position());
  });
  return true;
}

void NiengRang2::OnArchStraight() {
  constexpr int kArches = 2;
  NiengRang2Controller::instance->Hint();
  GetNode().SetParent(*parent);
  PostEvent(*this, EventID::UpdateTaskProcess, ++cnt);
  PostEvent(*this, EventID::TaskDone);
  // The first brace brings the count to 1 and goes no further; the second brings it to 2 and ends
  // the task.
  if (cnt == kArches) tween::After(*this, 0.35f, [this] { PostEvent(*this, EventID::ItemCompeteReturn); }).Unscaled();
}

void NiengRang2Controller::OnCreate() {
  instance = this;
  tween::After(*this, 1, [this] {
    for (const auto& target : niengRang2Targets) target->ActiveGame(*player->anim, false);
  });
}

void NiengRang2Controller::OnEnable() {
  RegisterListener(*this, EventID::StartCloseMouth, [this] { Hide(); });
}

void NiengRang2Controller::OnDisable() { RemoveListener(*this, EventID::StartCloseMouth); }

void NiengRang2Controller::Hint() {
  hint_.Stop();
  // Tries one full lap, starting after the current piece: with three pieces and `hintId_` 2, the
  // order is 0, 1, 2. If none is at rest the hint stays stopped, and an empty list never reaches
  // the modulo.
  for (size_t tried = 0; tried < niengRang2s.size(); ++tried) {
    hintId_ = (hintId_ + 1) % niengRang2s.size();
    if (niengRang2s[hintId_]->IsResting()) return hint_.MoveTo(*niengRang2s[hintId_]);
  }
}

void NiengRang2Controller::DoneTooth(bool isUp, Action comp) {
  Sequence straighten(*this);
  for (const auto& tooth : isUp ? upTooths : downTooths) straighten.Join(tooth->NiengRang(0.1f));
  straighten.OnComplete(std::move(comp));
}

void NiengRang2Controller::Hide() {
  for (const auto& piece : niengRang2s) piece->GetNode().SetActive(false);
}

}  // namespace molarkit
