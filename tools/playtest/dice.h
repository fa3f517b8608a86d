#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "engine/core/math.h"

namespace molarkit::playtest {

/// The player's own whims, which leave the game's random numbers alone.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : bits_(seed) {}

  /// From 0 up to but not including `end`.
  size_t Below(size_t end) { return bits_() % end; }
  float Real(float min, float max) { return Lerp(min, max, static_cast<float>(Below(kSteps)) / kSteps); }
  bool Chance(float share) { return Real(0, 1) < share; }
  Vec2 PointIn(const Rect& area) { return area.min + area.size * Vec2{Real(0, 1), Real(0, 1)}; }

  /// One element of a list that is not empty.
  template <class List>
  auto Pick(const List& list) {
    return list[Below(std::size(list))];
  }

 private:
  static constexpr size_t kSteps = 1 << 20;

  std::mt19937_64 bits_;
};

}  // namespace molarkit::playtest
