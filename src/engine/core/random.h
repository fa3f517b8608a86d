#pragma once

#include <cstdint>
#include <iterator>

/// The one source of random numbers. The same seed gives the same numbers with every compiler.
namespace molarkit::Random {

void Seed(std::uint64_t seed);

/// From `min` up to but not including `end`; `min` when there is no such number.
int Int(int min, int end);
/// From `min` to `max`, both included.
float Real(float min, float max);

/// One element of a list that is not empty.
template <class List>
auto& Pick(List& list) {
  return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list))));
}

}  // namespace molarkit::Random
