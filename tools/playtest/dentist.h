#pragma once

#include <optional>

#include "playtest/dice.h"
#include "playtest/finger.h"
#include "playtest/handling.h"
#include "playtest/run.h"
#include "playtest/task_plan.h"

namespace molarkit::playtest {

/// How long the dawdler lets a level take, by the seed of its run: long enough for two stars, for one, or for the
/// clock to run out.
enum class Pace { TwoStars, OneStar, ClockOut };
Pace PaceOf(std::uint64_t seed);
int StarsOf(Pace pace);

/// A player of levels. The careful one takes an instrument that has work to do, and does that work. The clumsy one gets
/// there too, with a slip at nearly every turn. The dawdler works as the careful one does, and idles between tasks.
class Dentist {
 public:
  Dentist(Stage& stage, Finger& finger, Style style, std::uint64_t seed);

  /// The longest that a player of that style waits on purpose, in seconds.
  static float LongestIdle(Style style);

  /// Uses one instrument, or waits a frame for one.
  void TakeTurn();

 private:
  void TakeClumsyTurn(Item& useful);
  Handling Slip();
  /// Drags whatever can be touched to the place of another, or across the mouth.
  void GrabAnything();
  /// Idles once for each task that the HUD shows, before it is begun. True when it has.
  bool Dawdle();

  Stage& stage_;
  Finger& finger_;
  Style style_;
  Dice dice_;
  int slipsInARow_ = 0;
  Pace pace_;
  /// The dawdler's reading of the HUD: the level's tasks, the next of them, and the one that it has idled for.
  std::optional<std::vector<PlannedTask>> plan_;
  size_t nextTask_ = 0;
  const Sprite* idledFor_ = nullptr;
};

}  // namespace molarkit::playtest
