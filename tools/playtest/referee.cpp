/*
 * Follows a level through its HUD, frame by frame, and throws a Failure out of the frame callback
 * when the treatment goes wrong. Each frame the icon decides whether a new task has begun, the bar
 * updates that task's record, and a task is judged once its successor appears or the level is won.
 * The list of tasks is shared by these steps, and its last entry is the current one. With a plan,
 * the position in that list is also the position in the plan.
 */
#include "playtest/referee.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/physics/box_collider.h"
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
// Time for the picture to come to rest before a screenshot, both for a new task and for the bad
// breath.
constexpr double kSecondsToSettle = 0.55;
constexpr float kWellUnderWay = 0.35f;

// Tells why an instrument gets nothing done, testing for a target first, then for reach, and
// otherwise giving both positions. Reach is not tested for an instrument that is already held. Of
// several targets only the first is named.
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

// The allowance is 60 s plus the deliberate waiting, so 30 idle seconds give 90. The clock starts
// here, which means that waiting for the first task counts as well.
Referee::Referee(Stage& stage, float idleSeconds)
    : stage_(stage), patience_(kPatienceSeconds + idleSeconds), lastProgressAt_(stage.Now()) {
  stage.onFrame.Connect(*this, [this] { Watch(); });
}

Referee::Referee(Stage& stage, std::vector<PlannedTask> plan, float idleSeconds) : Referee(stage, idleSeconds) {
  plan_ = std::move(plan);
}

void Referee::Watch() {
  const bool isWon = IsLevelWon();
  // A won level counts as showing no icon, so a bar left on the HUD during the cheering is not
  // followed.
  const Sprite* icon = LevelPanel::instance && !isWon ? LevelPanel::instance->TaskIcon() : nullptr;
  if (!icon) isShown_ = false;
  if (icon && Follow(icon, LevelPanel::instance->TaskProgress())) Begin(icon);
  if (isShown_) WatchTask(tasks_.back());
  // No further task comes to trigger the last judgement, so the win does. The flag starts out
  // true, which keeps a level won without any task from indexing an empty list.
  if (isWon && !std::exchange(isJudged_, true)) Judge(tasks_.size() - 1);
  ShootBadBreath();
  if (!isWon && stage_.Now() - lastProgressAt_ > patience_) throw Failure(DescribeStall());
}

bool Referee::Follow(const Sprite* icon, float progress) {
  if (tasks_.empty()) return true;
  const Task& last = tasks_.back();
  const bool isFull = last.peak >= kFull;
  // The same icon can stand for two tasks in a row. A bar that was full and is now at 0 marks the
  // second one; a bar that drops to 0 from 40 % does not.
  if (isShown_) return icon != last.icon || (isFull && progress == 0);
  // Back after a gap, with its work unfinished.
  isShown_ = icon == last.icon && !isFull;
  return !isShown_;
}

void Referee::Begin(const Sprite* icon) {
  // Must come before the new task is added, while the last entry is still the former task.
  if (!std::exchange(isJudged_, false)) Judge(tasks_.size() - 1);
  tasks_.push_back({.icon = icon, .name = NameOfIcon(icon)});
  isShown_ = true;
  lastProgressAt_ = stage_.Now();
  const size_t index = tasks_.size() - 1;
  // Checked after the task has been added, so the list in the message ends with the task that did
  // not fit. A task beyond the end of the plan fails too.
  if (plan_) Expect(index < plan_->size() && IconOf(plan_->at(index).icon) == icon, DescribeMismatch());
}

void Referee::WatchTask(Task& task) {
  const float progress = LevelPanel::instance->TaskProgress();
  // An empty bar is let through; only a drop to some lower value above 0 counts as falling back.
  if (progress > 0 && progress < task.peak) throw Failure(fmt::format("the bar of the task {} fell back", task.name));
  if (progress > task.peak) {
    task.peak = progress;
    lastProgressAt_ = stage_.Now();
  }
  // Stays unset as long as the bar is empty and no instrument is of use. Judge relies on that when
  // there is no plan.
  if (!task.offeredAt && (progress > 0 || !UsefulItems().empty())) task.offeredAt = stage_.Now();
  if (!task.offeredAt) return;
  const auto shootOnce = [&](bool& shot, const char* moment) {
    if (!std::exchange(shot, true)) stage_.Shoot(task.name + moment);
  };
  if (stage_.Now() - *task.offeredAt > kSecondsToSettle) shootOnce(task.shotAtStart, "");
  if (task.peak > kWellUnderWay) shootOnce(task.shotAtWork, "-work");
}

void Referee::Judge(size_t index) const {
  const Task& task = tasks_.at(index);
  // Without a plan, a task for which nothing could be done is taken to have been shown in passing.
  if (plan_ ? plan_->at(index).inPassing : !task.offeredAt) return;
  // A bar that peaked at 97 % fails, and one at 105 % passes.
  Expect(task.peak >= kFull && task.peak <= kOverfull,
         fmt::format("the bar of the task {} ended at {:.0f} %", task.name, task.peak * 100));
}

// Begin has already matched each shown task with the plan, so comparing the counts is enough. With
// 3 shown out of 5, the entry at index 3 is the one reported.
void Referee::ExpectEveryTask() const {
  if (!plan_ || tasks_.size() >= plan_->size()) return;
  const std::string missing = NameOf(plan_->at(tasks_.size()).icon);
  Expect(!tasks_.empty(), fmt::format("the HUD never showed {}, the first task", missing));
  throw Failure(fmt::format("the HUD never showed {} after {}", missing, tasks_.back().name));
}

std::vector<std::string> Referee::Tasks() const {
  std::vector<std::string> names;
  for (const Task& task : tasks_) names.push_back(task.name);
  return names;
}

void Referee::ShootBadBreath() {
  const auto* level = dynamic_cast<PatientLevel*>(DentistManagerBase::instance.Get());
  if (!level || !level->muiHoi || !level->muiHoi->IsLive() || !level->hoiMiengListTf->isStartOpenMouth) return;
  // Adds up only the frames in which the cloud is there and the mouth is open, and an interruption
  // does not reset the sum. The shot falls on the one frame that crosses the limit, such as from
  // 0.5 to 0.6 s.
  const double before = std::exchange(stenchSeconds_, stenchSeconds_ + stage_.frameSeconds);
  if (before < kSecondsToSettle && stenchSeconds_ >= kSecondsToSettle) stage_.Shoot("stench");
}

std::string Referee::DescribeStall() const {
  const Task* task = isShown_ ? &tasks_.back() : nullptr;
  std::string text = task ? fmt::format("stalled at {:.0f} % of the task {}", task->peak * 100, task->name)
                          : "stalled while waiting for a task";
  // Asks for the awaited instruments rather than the useful ones, since those without a target or
  // out of reach are what explains a stall.
  const auto awaited = AwaitedItems();
  for (const Item* item : awaited) text += "; " + Describe(*item);
  return awaited.empty() ? text + "; no instrument can be used" : text;
}

std::string Referee::DescribeMismatch() const {
  std::vector<std::string> planned;
  for (const PlannedTask& task : *plan_) planned.push_back(NameOf(task.icon));
  return fmt::format("expected tasks [{}] but the HUD showed [{}]", fmt::join(planned, ", "), fmt::join(Tasks(), ", "));
}

}  // namespace molarkit::playtest
