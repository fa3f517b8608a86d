#include "playtest/runs.h"
#include "playtest/stage.h"
#include "playtest/visit.h"

namespace molarkit::playtest {

Figures PlayLevel(const RunOptions& options, const content::GameOptions& level) {
  Stage stage(options, level);
  Finger finger(stage);
  stage.WaitFor("the level to open", IsInLevel);
  const Result result = Treat(stage, finger, options.style);
  LeaveResult(stage, finger, options.style);
  SettleInClinic(stage, finger);
  return {{"stars", result.stars}, {"game_seconds", result.seconds}};
}

}  // namespace molarkit::playtest
