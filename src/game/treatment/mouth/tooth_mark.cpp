/*
 * Wears down, drills or fills one mark on a tooth, a frame of contact at a time. InitBan chooses
 * the sprite that the rest works on, and a null banSpriteRender_ after that means there is no
 * mark, so fading and drilling return an empty Wear. Fading lowers the sprite's alpha and drilling
 * walks its colour between fixed shades, both paced by timer_.
 */
#include "game/treatment/mouth/tooth_mark.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/treatment/mouth/tooth.h"

namespace molarkit {
namespace {

constexpr float kDrillStepSeconds = 0.15f;
constexpr float kDrillSteps = 20;

}  // namespace

// Needs the look of the mark's own kind; the others may be null. With ToothBan::None no kind
// matches, and the renderer stays null.
void VetBan::InitBan() {
  banSpriteRender_ = nullptr;
  for (const auto& [kind, look] : {std::pair(ToothBan::MangBam, mangBam), std::pair(ToothBan::LoSau, loSau),
                                   std::pair(ToothBan::CaoRang, caoRang), std::pair(ToothBan::BuaRang, buaRang)}) {
    if (look) look->SetActive(kind == toothBan);
    if (kind != toothBan) continue;
    banSpriteRender_ = look->Require<SpriteRenderer>();
    banSpriteRender_->color = kind == ToothBan::LoSau ? colorBanDau : Color{};
  }
  tooth = GetNode().GetAbove<Tooth>();
}

Wear VetBan::RemoveBan() {
  if (!banSpriteRender_) return {};
  const Wear wear = timer_.WearDown(banSpriteRender_->color.a, kBrushing);
  // Tests the alpha rather than wear.finished, so a sprite already at 0 is cleared away too.
  if (banSpriteRender_->color.a > 0) return wear;
  Remove();
  GetNode().SetActive(false);
  return {.has = true, .finished = true};
}

Wear VetBan::RemoveBanByTime(WearRate rate) {
  if (!banSpriteRender_) return {};
  const Wear wear = timer_.WearDown(banSpriteRender_->color.a, rate);
  if (wear.finished) Remove();
  return wear;
}

void VetBan::Remove() {
  std::exchange(banSpriteRender_, nullptr)->GetNode().SetActive(false);
  toothBan = ToothBan::None;
}

Wear VetBan::Khoan() { return Drill(RangSauState::DaKhoan1); }
Wear VetBan::Khoan2() { return Drill(RangSauState::DaKhoan2); }

Wear VetBan::Drill(RangSauState stage) {
  // The timer comes last, so it gains no time without a mark or once the stage is reached.
  if (!banSpriteRender_ || rangSauState_ == stage || !timer_.Tick(kDrillStepSeconds)) return {};
  const bool finished = StepColor(banSpriteRender_->color, stage);
  if (finished) rangSauState_ = stage;
  return {.has = true, .finished = finished};
}

bool VetBan::StepColor(Color& color, RangSauState stage) const {
  const bool darkens = stage == RangSauState::DaKhoan1;
  const Color from = darkens ? colorBanDau : colorKhoanLan1, to = darkens ? colorKhoanLan1 : colorKhoanLan2;
  bool arrived = true;
  for (const auto channel : {&Color::r, &Color::g, &Color::b}) {
    // The step is a twentieth of the whole way, not of what is left: 0.8 to 0.4 drops by 0.02. The
    // clamp prevents overshoot and lets the test for equality succeed.
    const float next = color.*channel + (to.*channel - from.*channel) / kDrillSteps;
    color.*channel = darkens ? std::max(next, to.*channel) : std::min(next, to.*channel);
    arrived &= color.*channel == to.*channel;
  }
  return arrived;
}

int VetBan::DrillSteps(RangSauState stage) const {
  Color color = stage == RangSauState::DaKhoan1 ? colorBanDau : colorKhoanLan1;
  // Runs the real steps on a copy, so rounding counts as it does in Drill. Equal colours give 1,
  // and the bound caps the result at 21.
  int steps = 1;
  while (!StepColor(color, stage) && steps <= kDrillSteps) ++steps;
  return steps;
}

bool VetBan::DoCao(int amount) {
  if (banSpriteRender_) tween::Tint(*banSpriteRender_, colorDoCaoLan3, 0.5f);
  if (++doCaoCnt_ == amount) rangSauState_ = RangSauState::DaDoCao;
  return doCaoCnt_ == 1;
}

}  // namespace molarkit
