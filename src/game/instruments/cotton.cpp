/*
 * Soaks up pus with cotton balls and sends the used ones to the waste tray. A ball's `collideTag`
 * is its state: with `muTag` a contact soaks, and after Discard it holds the tray's tag, so a
 * contact drops the ball. The bowl tracks the soiled balls and whether the pus is gone; the drop
 * that empties its list after that ends the task.
 */
#include "game/instruments/cotton.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "game/data/event_bus.h"
#include "game/treatment/mouth/gum_wound.h"
#include "game/treatment/sorting_order.h"
#include "game/treatment/waste_tray.h"

namespace molarkit {

void Bong::ActiveGame() {
  Instrument::ActiveGame();
  collideTag = muTag;
  allowReturn = true;
  backSpriteRenderer->SetEnabled(false);
}

void Bong::PickUp() {
  Item::PickUp();
  backSpriteRenderer->order = order::kHeld - 1;
  chauBong->DisHint();
}

bool Bong::OnCollide(Node& target) {
  if (collideTag == muTag) return Soak(target);
  Drop();
  return true;
}

bool Bong::Soak(Node& target) {
  constexpr float kFilledPerStep = 0.25f;
  auto* pus = target.Get<VetMu>();
  if (!pus) return false;
  const Wear wear = pus->DuocThamBong();
  ReportProgress(pus->ThamCnt());
  PlayLoop(SoundType::Bong);
  // A contact that wore nothing away still counts as a hit, but does not fill the ball.
  if (!wear.has) return true;

  float& filled = spriteRenderer->color.a;
  // Only the first wear finds the clean sprite, so the stain starts at alpha 0 once and later
  // steps add to it.
  if (std::exchange(spriteRenderer->sprite, banSp) != banSp) filled = 0;
  // Four steps fill a ball: 0.25, 0.5, 0.75, 1. These values are exact in floating point, and the
  // cap keeps the test for 1 below reliable.
  filled = std::min(filled + kFilledPerStep, 1.0f);
  backSpriteRenderer->SetEnabled(true);
  // Must come before NotePusGone, which discards the listed balls, so that this one is included.
  chauBong->NoteSoiled(*this);
  if (filled == 1) {
    Discard();
    Sparkle(GetNode());
  }
  if (wear.finished) chauBong->NotePusGone();
  return true;
}

void Bong::Discard() {
  collideTag = khayDungRac->GetNode().tag;
  khayDungRac->GoIn({}, KhayDungRac::kWideSlots);
}

void Bong::Drop() {
  Node& node = GetNode();
  node.SetParent(khayDungRac->GetPosTf());
  tween::Kill(node);
  tween::Scale(node, startLossyScale_, 0.1f);
  tween::LocalMove(node, Vec3(0), 0.5f);
  active_ = false;
  DoneItem();
  if (!chauBong->NoteDropped(*this)) return;
  khayDungRac->GoOut();
  chauBong->SetInteract(false);
  FinishTask();
  PostEvent(*this, EventID::ItemCompeteReturn);
}

void Bong::OnCompleteReturn() {
  backSpriteRenderer->order = order::kResting - 1;
  chauBong->Hint();
}

void Bong::DoneHint() { chauBong->Hint(); }

void ChauBong::ActiveGame() {
  Item::ActiveGame();
  done_ = false;
  bongBans_.clear();
  for (const auto& ball : bongs) ball->ActiveGame();
}

void ChauBong::StartGame() {
  Item::StartGame();
  for (const auto& ball : bongs) ball->StartGame();
}

void ChauBong::SetInteract(bool it) {
  Item::SetInteract(it);
  for (const auto& ball : bongs) ball->SetInteract(it);
}

int ChauBong::Workload() const { return VetMu::kSoaking.Steps(1, VetMu::kSoakedAlpha); }

void ChauBong::Hint() {
  Items useful = AsItems(done_ ? bongBans_ : bongs);
  // Balls that have left the bowl for the tray have another parent and get no hint.
  std::erase_if(useful, [this](const auto& ball) { return ball->GetNode().Parent() != &GetNode(); });
  hint_.MoveOn(useful);
}

void ChauBong::NoteSoiled(Bong& ball) {
  if (std::count(bongBans_.begin(), bongBans_.end(), &ball) == 0) bongBans_.push_back(ball);
}

void ChauBong::NotePusGone() {
  done_ = true;
  for (const auto& ball : bongBans_) ball->Discard();
}

bool ChauBong::NoteDropped(Bong& ball) {
  std::erase(bongBans_, &ball);
  Log::Info("doneThamMu:{} {}", Log::Flag(done_), bongBans_.size());
  if (done_ && !bongBans_.empty()) NotePusGone();
  Hint();
  return done_ && bongBans_.empty();
}

}  // namespace molarkit
