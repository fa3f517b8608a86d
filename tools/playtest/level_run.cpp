#include <fmt/format.h>

#include "playtest/dentist.h"
#include "playtest/runs.h"
#include "playtest/stage.h"
#include "playtest/visit.h"

namespace molarkit::playtest {
namespace {

/// On the level's clock: long enough to feel like a treatment, and short enough for a slow child's three stars.
constexpr int kShortestLevel = 45, kLongestLevel = 120;

/// The dawdler has taken as long as its pace has it.
void ExpectPace(Pace pace, const Result& result) {
  const bool isOnTime = result.stars == StarsOf(pace) && (pace == Pace::ClockOut) == (result.secondsLeft == 0);
  Expect(isOnTime,
         fmt::format("the dawdler left {} s on the clock, and got {} stars instead of {}{}", result.secondsLeft,
                     result.stars, StarsOf(pace), pace == Pace::ClockOut ? " with none left" : ""));
}

}  // namespace

Figures PlayLevel(const RunOptions& options, const content::GameOptions& level) {
  Stage stage(options, level);
  Finger finger(stage);
  stage.WaitFor("the level to open", IsInLevel);
  const Result result = Treat(stage, finger, options.style);
  Expect(options.style != Style::Careful || (result.seconds >= kShortestLevel && result.seconds <= kLongestLevel),
         fmt::format("the careful player took {} s, not {} to {}", result.seconds, kShortestLevel, kLongestLevel));
  if (options.style == Style::Dawdler) ExpectPace(PaceOf(options.seed), result);
  LeaveResult(stage, finger, options.style);
  SettleInClinic(stage, finger);
  return {{"stars", result.stars}, {"game_seconds", result.seconds}, {"tasks", result.tasks}};
}

}  // namespace molarkit::playtest
