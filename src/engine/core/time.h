#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace molarkit {

using WallTime = std::chrono::system_clock::time_point;

/// The one clock. All spans are in seconds.
namespace Time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kLongestFrame = 0.1f;

/// The length of this frame on the game's clock: 0 while the scale is 0.
float Delta();
float UnscaledDelta();
/// Game time since the engine started.
double Now();
double UnscaledNow();
std::int64_t Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// The date and time of day. It goes on while the game is paused.
WallTime Wall();
double WallSecondsSince(WallTime then);
/// `time` on the player's calendar.
std::tm Local(WallTime time);

/// From now on the wall clock starts at a fixed date and moves only with the frames, so that a run repeats exactly.
void SimulateWallClock();
/// Begins a frame that came `realSeconds` after the last.
void Advance(float realSeconds);

}  // namespace Time
}  // namespace molarkit
