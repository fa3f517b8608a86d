/*
 * Draws all numbers from one generator per run, which starts from a random seed until `Seed` is
 * called.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

#include "engine/core/run_state.h"

namespace molarkit::Random {
namespace {

struct Source {
  std::mt19937_64 bits{std::random_device()()};
};

}  // namespace

void Seed(std::uint64_t seed) { RunState<Source>().bits.seed(seed); }

int Int(int min, int end) {
  if (end <= min) return min;
  // Taken in 64 bits, because the distance between two ints can exceed the range of `int`.
  const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(RunState<Source>().bits() % span));
}

float Real(float min, float max) {
  // A float holds every whole number up to 2^24 exactly, and the extra step lets `max` itself come
  // up.
  constexpr int kSteps = 1 << 24;
  return std::lerp(min, max, static_cast<float>(Int(0, kSteps + 1)) / kSteps);
}

}  // namespace molarkit::Random
