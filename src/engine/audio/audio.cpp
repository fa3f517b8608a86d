#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/core/time.h"

namespace molarkit::Audio {
namespace {

struct State {
  float masterVolume = 1;
  bool paused = false;
  /// The audio clock and the real clock when the pause last began or ended.
  double clockAtChange = 0, realAtChange = 0;
};

}  // namespace

float MasterVolume() { return RunState<State>().masterVolume; }
void SetMasterVolume(float volume) { RunState<State>().masterVolume = std::clamp(volume, 0.0f, 1.0f); }

bool IsPaused() { return RunState<State>().paused; }

void SetPaused(bool paused) {
  State& state = RunState<State>();
  state.clockAtChange = Now();
  state.realAtChange = Time::UnscaledNow();
  state.paused = paused;
}

double Now() {
  const State& state = RunState<State>();
  return state.clockAtChange + (state.paused ? 0 : Time::UnscaledNow() - state.realAtChange);
}

}  // namespace molarkit::Audio
