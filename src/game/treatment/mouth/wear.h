#pragma once

namespace molarkit {

/// What one frame of contact did to a mark.
struct Wear {
  /// The mark changed visibly: one unit of the task's progress.
  bool has = false;
  bool finished = false;
};

/// How fast a mark goes: by `amount` after every `seconds` of contact.
struct WearRate {
  float amount;
  float seconds;

  /// The steps from `start` down to `floor`, with the rounding that the mark itself will meet.
  constexpr int Steps(float start = 1, float floor = 0) const {
    int steps = 0;
    for (float value = start; value > floor; value -= amount) ++steps;
    return steps;
  }
};

/// Adds up a mark's frames of contact.
class ContactTimer {
 public:
  /// Counts this frame. True, and starts again, once `seconds` have added up.
  bool Tick(float seconds);
  /// Counts this frame and takes `value` a step towards 0 when one is due. Nothing happens to a value that is 0.
  Wear WearDown(float& value, WearRate rate);
  void Reset() { timeCnt_ = 0; }

 private:
  float timeCnt_ = 0;
};

}  // namespace molarkit
