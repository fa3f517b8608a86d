#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "playtest/task_plan.h"

namespace molarkit {
class Sprite;
}

namespace molarkit::playtest {

class Stage;

/// Watches a level for as long as it exists. It fails the run when the treatment stalls or a task's bar does not end
/// just full, and it takes the level's screenshots.
class Referee final : public Tracked {
 public:
  /// `idleSeconds`: the longest that the player waits on purpose, which is no stall.
  explicit Referee(Stage& stage, float idleSeconds = 0);
  /// Watches from the level's opening, and also fails the run as soon as the HUD shows a task that is not the next of
  /// `plan`.
  Referee(Stage& stage, std::vector<PlannedTask> plan, float idleSeconds);

  /// Once the level is won: fails the run when a task of the plan has not been shown.
  void ExpectEveryTask() const;
  /// The task icons that the HUD has shown, in order. A task that comes back after a gap before its bar is full is
  /// the same task shown again, and is named once.
  std::vector<std::string> Tasks() const;

 private:
  struct Task {
    const Sprite* icon;
    std::string name;
    /// Since an instrument could first be used for it. Some tasks are shown only in passing.
    std::optional<double> offeredAt;
    float peak = 0;
    bool shotAtStart = false, shotAtWork = false;
  };

  void Watch();
  /// True when the task on the HUD is a new one.
  bool Follow(const Sprite* icon, float progress);
  void Begin(const Sprite* icon);
  void WatchTask(Task& task);
  void Judge(size_t index) const;
  void ShootBadBreath();
  std::string DescribeStall() const;
  std::string DescribeMismatch() const;

  Stage& stage_;
  std::optional<std::vector<PlannedTask>> plan_;
  double patience_;
  std::vector<Task> tasks_;
  /// The last task is on the HUD, and its judgement waits for it to leave for good.
  bool isShown_ = false, isJudged_ = true;
  double lastProgressAt_;
  double stenchSeconds_ = 0;
};

/// The level is won: the patient cheers, or the result is shown.
bool IsLevelWon();
bool IsResultShown();

}  // namespace molarkit::playtest
