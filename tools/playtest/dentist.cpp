#include "playtest/dentist.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/draw/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/live_list.h"
#include "game/data/real_time_data.h"
#include "game/treatment/item.h"
#include "game/treatment/level_flow.h"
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

/// What the dawdler leaves on the level's clock for its last task, by its pace. That task and the tray's way out take
/// the careful hand between 4 and 28 s, so the result is 2 stars, 1, and 1 with the clock at 0.
constexpr int kSecondsLeftForLastTask[] = {60, 30, 0};
/// More than most tasks take the careful hand, so that the idles before the last task leave it room to wait for its
/// mark on the clock.
constexpr float kSecondsPerTask = 15;
/// The level goes on after its clock has run out.
constexpr float kShortestOvertime = 5, kLongestOvertime = 30;

}  // namespace

Pace PaceOf(std::uint64_t seed) { return static_cast<Pace>((seed + 2) % 3); }

int StarsOf(Pace pace) { return pace == Pace::TwoStars ? 2 : 1; }

Dentist::Dentist(Stage& stage, Finger& finger, Style style, std::uint64_t seed)
    : stage_(stage), finger_(finger), style_(style), dice_(seed), pace_(PaceOf(stage.Options().seed)) {}

float Dentist::LongestIdle(Style style) {
  return style == Style::Dawdler ? static_cast<float>(LevelPanel::kLevelSeconds) + kLongestOvertime : 0;
}

void Dentist::TakeTurn() {
  const std::vector<Item*> useful = UsefulItems();
  if (useful.empty()) return style_ == Style::Clumsy && dice_.Chance(kImpatience) ? GrabAnything() : stage_.Step();
  if (style_ == Style::Clumsy) return TakeClumsyTurn(*dice_.Pick(useful));
  if (style_ == Style::Dawdler) {
    // Its next task is the one that the HUD shows, which the level moves on to by itself once the bar is full.
    if (LevelPanel::instance->TaskProgress() >= 1) return stage_.Step();
    if (Dawdle()) return;
  }
  Use(stage_, finger_, useful.front());
}

bool Dentist::Dawdle() {
  const Sprite* icon = LevelPanel::instance->TaskIcon();
  if (!icon || std::exchange(idledFor_, icon) == icon) return false;
  if (!plan_) plan_ = PlannedTasks(*DentistManagerBase::instance);
  const auto task = std::ranges::find(plan_->begin() + static_cast<std::ptrdiff_t>(nextTask_), plan_->end(), icon,
                                      [](const PlannedTask& each) { return IconOf(each.icon); });
  if (task == plan_->end() || task->inPassing) return false;
  const bool isFirst = std::none_of(plan_->begin(), task, [](const PlannedTask& each) { return !each.inPassing; });
  nextTask_ = static_cast<size_t>(task - plan_->begin()) + 1;
  if (isFirst) return false;

  const int mark = kSecondsLeftForLastTask[static_cast<size_t>(pace_)];
  const auto tasksAfter =
      std::count_if(task + 1, plan_->end(), [](const PlannedTask& each) { return !each.inPassing; });
  if (tasksAfter == 0) {
    stage_.WaitFor(
        fmt::format("the clock to come down to {} s", mark), [mark] { return RealTimeData::CompleteLevelTime <= mark; },
        LevelPanel::kLevelSeconds + 1);
    if (pace_ == Pace::ClockOut) stage_.Wait(dice_.Real(kShortestOvertime, kLongestOvertime));
    return true;
  }
  const float spare =
      static_cast<float>(RealTimeData::CompleteLevelTime - mark) - kSecondsPerTask * static_cast<float>(tasksAfter + 1);
  // Less than the share of each idle to come, so that the clock never passes the mark before the last task.
  if (spare > 0) stage_.Wait(spare / static_cast<float>(tasksAfter) * dice_.Real(0.2f, 0.9f));
  return true;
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
