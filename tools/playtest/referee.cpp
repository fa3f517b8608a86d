#include "playtest/referee.h"

#include <fmt/format.h>

#include "engine/physics/box_collider.h"
#include "game/data/game_sprites.h"
#include "game/patients/patient_level.h"
#include "game/treatment/mouth/bad_breath.h"
#include "game/ui/end_game_panel.h"
#include "game/ui/level_panel.h"
#include "playtest/finger.h"
#include "playtest/sight.h"
#include "playtest/stage.h"

namespace molarkit::playtest {
namespace {

/// Longer than the clumsy player's worst run of slips.
constexpr double kPatienceSeconds = 60;
/// The last stroke of the scraper wipes more than is left to do.
constexpr float kFull = 0.9999f, kOverfull = 1.1f;
constexpr double kSecondsToSettle = 0.55;
constexpr float kWellUnderWay = 0.35f;

std::string NameOfIcon(const Sprite* icon) {
  for (const ItemType type : MembersOf<ItemType>()) {
    if (type != ItemType::None && GameSprites::Instance->GetItemSprite(type) == icon) return NameOf(type);
  }
  return "Unknown";
}

std::string Describe(const Item& item) {
  const auto targets = TargetsOf(item);
  if (targets.empty()) return fmt::format("{} has no target", item.GetNode().name);
  if (!item.IsDown() && !TouchPoint(item.GetNode(), EasyReach())) return item.GetNode().name + " is out of reach";
  const Vec2 tip = TipOf(item), place = targets.front()->Bounds().Centre();
  return fmt::format("{} at ({:.1f}, {:.1f}) does nothing to {} at ({:.1f}, {:.1f})", item.GetNode().name, tip.x, tip.y,
                     targets.front()->Path(), place.x, place.y);
}

}  // namespace

bool IsLevelWon() { return DentistManagerBase::instance && DentistManagerBase::instance->IsWon(); }

bool IsResultShown() { return LevelPanel::instance && LevelPanel::instance->endGamePanel->IsLive(); }

Referee::Referee(Stage& stage) : stage_(stage), lastProgressAt_(stage.Now()) {
  stage.onFrame.Connect(*this, [this] { Watch(); });
}

void Referee::Watch() {
  const Sprite* icon = LevelPanel::instance && !IsLevelWon() ? LevelPanel::instance->TaskIcon() : nullptr;
  if (task_ && task_->icon != icon) Judge(*std::exchange(task_, std::nullopt));
  if (icon && !task_) {
    task_ = {.icon = icon, .name = NameOfIcon(icon)};
    lastProgressAt_ = stage_.Now();
  }
  if (task_) WatchTask(*task_);
  ShootBadBreath();
  if (stage_.Now() - lastProgressAt_ > kPatienceSeconds) throw Failure(DescribeStall());
}

void Referee::WatchTask(Task& task) {
  const float progress = LevelPanel::instance->TaskProgress();
  if (progress > 0 && progress < task.peak) throw Failure(fmt::format("the bar of the task {} fell back", task.name));
  if (progress > task.peak) {
    task.peak = progress;
    lastProgressAt_ = stage_.Now();
  }
  if (!task.offeredAt && (progress > 0 || !UsefulItems().empty())) task.offeredAt = stage_.Now();
  if (!task.offeredAt) return;
  const auto shootOnce = [&](bool& shot, const char* moment) {
    if (!std::exchange(shot, true)) stage_.Shoot(task.name + moment);
  };
  if (stage_.Now() - *task.offeredAt > kSecondsToSettle) shootOnce(task.shotAtStart, "");
  if (task.peak > kWellUnderWay) shootOnce(task.shotAtWork, "-work");
}

void Referee::Judge(const Task& task) const {
  if (!task.offeredAt) return;
  Expect(task.peak >= kFull && task.peak <= kOverfull,
         fmt::format("the bar of the task {} ended at {:.0f} %", task.name, task.peak * 100));
}

void Referee::ShootBadBreath() {
  const auto* level = dynamic_cast<PatientLevel*>(DentistManagerBase::instance.Get());
  if (!level || !level->muiHoi || !level->muiHoi->IsLive() || !level->hoiMiengListTf->isStartOpenMouth) return;
  const double before = std::exchange(stenchSeconds_, stenchSeconds_ + stage_.frameSeconds);
  if (before < kSecondsToSettle && stenchSeconds_ >= kSecondsToSettle) stage_.Shoot("stench");
}

std::string Referee::DescribeStall() const {
  std::string text = task_ ? fmt::format("stalled at {:.0f} % of the task {}", task_->peak * 100, task_->name)
                           : "stalled while waiting for a task";
  const auto awaited = AwaitedItems();
  for (const Item* item : awaited) text += "; " + Describe(*item);
  return awaited.empty() ? text + "; no instrument can be used" : text;
}

}  // namespace molarkit::playtest
