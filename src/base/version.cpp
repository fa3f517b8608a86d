/*
 * Reads a dotted version into a list of integers and joins it back with dots.
 */
#include "base/version.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/numbers.h"

namespace molarkit {

Version Version::Parse(std::string_view text) {
  Version version;
  // A piece that does not parse becomes -1, so the test for negatives below rejects it too.
  for (const auto piece : std::views::split(text, '.')) {
    version.numbers_.push_back(ParseNumber<int>({piece.begin(), piece.end()}).value_or(-1));
  }
  const std::vector<int>& numbers = version.numbers_;
  // The size is tested first because std::ranges::min needs at least one number.
  if (numbers.size() < 2 || numbers.size() > 4 || std::ranges::min(numbers) < 0) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a version such as 1.2 or 1.2.3", text));
  }
  return version;
}

std::string Version::ToString() const { return fmt::format("{}", fmt::join(numbers_, ".")); }

}  // namespace molarkit
