#include "playtest/dentist.h"

#include "engine/draw/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/live_list.h"
#include "game/treatment/item.h"
#include "game/ui/level_panel.h"
#include "playtest/sight.h"
#include "playtest/stage.h"

namespace molarkit::playtest {
namespace {

constexpr int kMostSlipsInARow = 4;
constexpr float kHastySpeed = 90;
/// The chances, each frame, of not waiting for an instrument to be ready, and each turn, of the two slips that use
/// none.
constexpr float kImpatience = 0.03f, kWrongInstrument = 0.2f, kDaydream = 0.08f;
/// A hint comes after four seconds and pulses for two.
constexpr float kShortestDaydream = 3.5f, kLongestDaydream = 9;

}  // namespace

Dentist::Dentist(Stage& stage, Finger& finger, Style style, std::uint64_t seed)
    : stage_(stage), finger_(finger), style_(style), dice_(seed) {}

void Dentist::TakeTurn() {
  const std::vector<Item*> useful = UsefulItems();
  if (useful.empty()) return style_ == Style::Clumsy && dice_.Chance(kImpatience) ? GrabAnything() : stage_.Step();
  style_ == Style::Careful ? Use(stage_, finger_, useful.front()) : TakeClumsyTurn(*dice_.Pick(useful));
}

void Dentist::TakeClumsyTurn(Item& useful) {
  if (++slipsInARow_ > kMostSlipsInARow) {
    slipsInARow_ = 0;
    return Use(stage_, finger_, useful, {.beat = 0, .reaction = 0, .speed = kHastySpeed});
  }
  if (dice_.Chance(kWrongInstrument)) return GrabAnything();
  if (dice_.Chance(kDaydream)) return stage_.Wait(dice_.Real(kShortestDaydream, kLongestDaydream));
  Use(stage_, finger_, useful, Slip());
}

Handling Dentist::Slip() {
  enum Kind { LetsGoEarly, LetsGoInMidAct, LetsGoAtLastInstant, Misses, HoldsOn, Hurries, kKinds };
  Handling handling{.beat = 0, .reaction = 0, .speed = dice_.Real(Finger::kCalmSpeed, kHastySpeed)};
  switch (dice_.Below(kKinds)) {
    case LetsGoEarly:
      handling.letGoAfter = dice_.Real(0, 1.5f);
      break;
    case LetsGoInMidAct:
      handling.letGoIntoAct = dice_.Real(0, 2.5f);
      handling.letGoAtProgress = LevelPanel::instance->TaskProgress() + dice_.Real(0.01f, 0.4f);
      break;
    case LetsGoAtLastInstant:
      handling.letGoAtProgress = dice_.Real(0.85f, 1);
      break;
    case Misses:
      handling.miss = Rotated({dice_.Real(0.5f, 2), 0}, dice_.Real(0, 360));
      handling.letGoAfter = dice_.Real(0.5f, 2);
      break;
    case HoldsOn:
      handling.reaction = dice_.Real(0.5f, 4);
      break;
    case Hurries:
      handling.speed = kHastySpeed;
  }
  return handling;
}

void Dentist::GrabAnything() {
  const std::vector<Item*> items = ItemsInReach();
  if (items.empty()) return stage_.Step();
  const Ref<Item> item = dice_.Pick(items);
  finger_.speed = dice_.Real(Finger::kCalmSpeed, kHastySpeed);
  if (finger_.PressOn(item->GetNode(), EasyReach())) {
    for (size_t stops = dice_.Below(3); stops > 0 && item; --stops) {
      const Vec2 place = dice_.Pick(LiveList<BoxCollider>::All())->Bounds().Centre();
      const Camera& camera = *Camera::Main();
      finger_.MoveTo(camera.WorldToScreen(camera.ScreenToWorld(finger_.Position()) + place - TipOf(*item)));
      stage_.Wait(dice_.Real(0, 0.6f));
    }
    finger_.Release();
  }
  finger_.speed = Finger::kCalmSpeed;
}

}  // namespace molarkit::playtest
