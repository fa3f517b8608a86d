#pragma once

#include "playtest/dice.h"
#include "playtest/finger.h"
#include "playtest/handling.h"
#include "playtest/run.h"

namespace molarkit::playtest {

/// A player of levels. The careful one takes an instrument that has work to do, and does that work. The clumsy one gets
/// there too, with a slip at nearly every turn.
class Dentist {
 public:
  Dentist(Stage& stage, Finger& finger, Style style, std::uint64_t seed);

  /// Uses one instrument, or waits a frame for one.
  void TakeTurn();

 private:
  void TakeClumsyTurn(Item& useful);
  Handling Slip();
  /// Drags whatever can be touched to the place of another, or across the mouth.
  void GrabAnything();

  Stage& stage_;
  Finger& finger_;
  Style style_;
  Dice dice_;
  int slipsInARow_ = 0;
};

}  // namespace molarkit::playtest
