/*
 * Carries new teeth from the hand to their sockets and then keeps them on the jaw. Picking up a
 * piece blinks its socket and stops the group's pulse. Letting go probes for the socket, and a hit
 * runs OnCollide, a hop, Settle and Count in that order; from Settle on, OnLateUpdate places the
 * piece by its bones. Sockets and pieces both need the skeleton, through ActiveGame and SetFollow,
 * before they can follow.
 */
#include "game/treatment/replacement_teeth.h"

#include "engine/animation/skeleton.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scenes.h"
#include "game/data/config.h"
#include "game/data/event_bus.h"
#include "game/treatment/hop.h"
#include "game/treatment/mouth/jaw.h"
#include "game/treatment/particle.h"
#include "game/treatment/sorting_order.h"

namespace molarkit {

void ToothTarget::ActiveGame(Skeleton& an) {
  anim_ = an;
  boxCollider->SetEnabled(false);
  render->SetEnabled(false);
  followBone_ = false;
  GetNode().SetActive(true);
}

void ToothTarget::StartGame() {
  boxCollider->SetEnabled(true);
  followBone_ = true;
}

void ToothTarget::Hint() {
  // An enabled renderer doubles as the sign that the blinking runs, so a second call doesn't stack
  // another endless fade.
  if (render->IsEnabled()) return;
  render->SetEnabled(true);
  render->color.a = 1;
  tween::Fade(*render, 0, 0.3f).SetLoops(Tween::kForever, Loop::Yoyo);
}

void ToothTarget::DisHint() {
  tween::Kill(*render);
  render->color.a = 0;
  render->SetEnabled(false);
}

void ToothTarget::SetFollowBone(bool it) {
  followBone_ = it;
  if (!it) GetNode().SetActive(false);
}

void ToothTarget::InitToothSprite() { ShowToothSprite(*render, toothName, ToothState::RangKhoe); }

void ToothTarget::OnLateUpdate() {
  if (!followBone_ || !anim_) return;
  if (bowlBone_.Find(*anim_, toothName)) GetNode().SetPosition(bowlBone_.Position());
}

void ToothSource::ActiveGame() {
  Item::ActiveGame();
  followBone_ = false;
  // The piece knows its socket by node name, so sockets need names that differ.
  collideTag = toothTarget->GetNode().name;
}

void ToothSource::SetInteract(bool it) {
  Item::SetInteract(it);
  toothTarget->StartGame();
}

void ToothSource::ShowGuide() { TeethSource::Instance->Hint(true); }
void ToothSource::SetFollow(Skeleton& an) { anim_ = an; }
void ToothSource::InitToothSprite() { ShowToothSprite(*render, toothName, ToothState::RangKhoe); }

void ToothSource::PickUp() {
  Item::PickUp();
  toothTarget->Hint();
  TeethSource::Instance->DisHint();
}

void ToothSource::Drag(Vec2 point) { GetNode().SetPosition(point + Vec2(Config::OFFSET_ON_TOUCH)); }

void ToothSource::OnTouchUp() {
  toothTarget->DisHint();
  // OnCollide clears both flags, so a piece that is hopping or placed isn't probed again.
  if (active_ && canInteract_) {
    for (const Node* node : showLog ? NodesUnderProbe() : std::vector<Node*>()) {
      Log::Info("raycastHit.collider.name:{} collideName:{}", node->name, collideTag);
    }
    if (!Probe()) NotCollide();
  }
  Item::OnTouchUp();
}

bool ToothSource::OnCollide(Node& socket) {
  active_ = canInteract_ = false;
  const Vec2 place = socket.Position();
  // The scaling ends at 0.25 s, before the hop's 0.3, so the size is final when Settle reads it.
  Hop(GetNode(), place, place.y + 1, 0.3f)
      .Insert(0, tween::Scale(GetNode(), socket.WorldScale(), 0.25f))
      .OnComplete([this] {
        Guarded(GetNode(), [this] { Settle(); });
        TeethSource::Instance->Count(*this);
        Particle::Instance->Play(centerPoint->Position());
      });
  return true;
}

void ToothSource::Settle() {
  GetNode().SetParent(TeethSource::Instance ? TeethSource::Instance->GetNode() : Scenes::Active());
  // Read after the change of parent, because a local scale is relative to the parent.
  fisrtLocalScale_ = GetNode().LocalScale();
  followBone_ = true;
  if (mainRender) mainRender->order = order::kPlacedTooth;
  toothTarget->SetFollowBone(false);
}

void ToothSource::OnCompleteReturn() { TeethSource::Instance->Hint(false); }
void ToothSource::DoneHint() { TeethSource::Instance->Hint(false); }

void ToothSource::OnLateUpdate() {
  if (!followBone_ || !anim_) return;
  if (bowlBone_.Find(*anim_, toothName) && boneM1_.FindJaw(*anim_)) {
    // Multiplies the saved scale, not the current one, so frames don't compound: 0.5 under a jaw
    // at 1.2 stays 0.6.
    GetNode().SetPosition(bowlBone_.Position()).SetLocalScale(boneM1_.Scale() * fisrtLocalScale_);
  }
}

void TeethSource::OnCreate() {
  Instance = this;
  // A working copy that Count shrinks; `sources` stays whole so that closing the mouth can hide
  // every piece.
  toothSourcesTmp_ = AsItems(sources);
}

void TeethSource::OnEnable() {
  RegisterListener(*this, EventID::CloseMouthAnimEvent, [this] {
    Log::Info("{} CloseMouthAnimEVent", GetNode().name);
    for (const auto& piece : sources) piece->GetNode().SetActive(false);
  });
}

void TeethSource::OnDisable() { RemoveListener(*this, EventID::CloseMouthAnimEvent); }

void TeethSource::Hint(bool isFirst) {
  Guarded(GetNode(), [&] {
    if (const Item* piece = hint_.MoveOn(toothSourcesTmp_, isFirst))
      Log::Info("curToothHint:{}", piece->GetNode().name);
  });
}

void TeethSource::Count(ToothSource& toothSource) {
  // The piece leaves the list before the hint moves on, so it can't be picked again. With three
  // pieces the progress goes 1, 2, 3, and the last event follows only the third.
  std::erase(toothSourcesTmp_, &toothSource);
  Hint(false);
  PostEvent(*this, EventID::UpdateTaskProcess, ++toothSourceCnt_);
  PostEvent(*this, EventID::TaskDone);
  if (toothSourcesTmp_.empty()) PostEvent(*this, EventID::ItemCompeteReturn);
}

}  // namespace molarkit
