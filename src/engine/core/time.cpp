/*
 * Advance moves the clock once a frame, and the getters for deltas, running times and the frame
 * number hand out what it left, so these agree throughout a frame. Real time is first capped, then
 * scaled into game time. The wall clock stands apart: it asks the system until SimulateWallClock
 * gives it a time of its own.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <optional>

#include "engine/core/run_state.h"

namespace molarkit::Time {
namespace {

using namespace std::chrono;

struct Clock {
  float delta = 0, unscaledDelta = 0, scale = 1;
  double now = 0, unscaledNow = 0;
  std::int64_t frame = 0;
  std::optional<WallTime> simulatedWall;
};

}  // namespace

float Delta() { return RunState<Clock>().delta; }
float UnscaledDelta() { return RunState<Clock>().unscaledDelta; }
double Now() { return RunState<Clock>().now; }
double UnscaledNow() { return RunState<Clock>().unscaledNow; }
std::int64_t Frame() { return RunState<Clock>().frame; }
float Scale() { return RunState<Clock>().scale; }
void SetScale(float scale) { RunState<Clock>().scale = scale; }

WallTime Wall() { return RunState<Clock>().simulatedWall.value_or(system_clock::now()); }

// Each side becomes a double before the subtraction, so two times that are very far apart cannot
// overflow the clock's integer ticks.
double WallSecondsSince(WallTime then) {
  return duration<double>(Wall().time_since_epoch()).count() - duration<double>(then.time_since_epoch()).count();
}

std::tm Local(WallTime time) {
  const std::time_t stamp = system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&stamp, &local);
  return local;
}

// Noon in UTC; Local then shifts it to the machine's time zone.
void SimulateWallClock() { RunState<Clock>().simulatedWall = sys_days(2026y / June / 1) + 12h; }

void Advance(float realSeconds) {
  Clock& clock = RunState<Clock>();
  // A frame of 0.5 s counts as 0.1 s, so at scale 2 Now gains 0.2 and UnscaledNow 0.1.
  clock.unscaledDelta = std::min(realSeconds, kLongestFrame);
  clock.delta = clock.unscaledDelta * clock.scale;
  clock.now += clock.delta;
  clock.unscaledNow += clock.unscaledDelta;
  ++clock.frame;
  // This takes the uncapped length, so the simulated date keeps up with real time over a long
  // frame.
  if (clock.simulatedWall) *clock.simulatedWall += duration_cast<WallTime::duration>(duration<double>(realSeconds));
}

}  // namespace molarkit::Time
