#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"

namespace molarkit {
class Sprite;
}

namespace molarkit::playtest {

class Stage;

/// Watches a level for as long as it exists. It fails the run when the treatment stalls or a task's bar does not end
/// just full, and it takes the level's screenshots.
class Referee final : public Tracked {
 public:
  explicit Referee(Stage& stage);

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
  void WatchTask(Task& task);
  void Judge(const Task& task) const;
  void ShootBadBreath();
  std::string DescribeStall() const;

  Stage& stage_;
  std::optional<Task> task_;
  double lastProgressAt_;
  double stenchSeconds_ = 0;
};

/// The level is won: the patient cheers, or the result is shown.
bool IsLevelWon();
bool IsResultShown();

}  // namespace molarkit::playtest
