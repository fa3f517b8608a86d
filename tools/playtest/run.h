#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace molarkit::playtest {

enum class Style { Careful, Clumsy, Dawdler };
/// As the command line and the reports spell them.
inline constexpr std::string_view kStyleNames[] = {"careful", "clumsy", "dawdler"};

/// The conditions of one run. The same conditions give the same run.
struct RunOptions {
  /// Names the run in its report and its screenshots.
  std::string name;
  std::uint64_t seed = 1;
  Style style = Style::Careful;
  /// The window's. The game gets the part of it that a window of that size shows in its middle.
  Vec2i screenSize{1280, 720};
  /// The outside services answer late or fail.
  bool faults = false;
  /// Where screenshots go. Without it none are taken.
  std::string shotsDir;
};

/// What a run has measured, in the order of its report.
using Figures = std::vector<std::pair<std::string, std::variant<int, double, std::string, std::vector<std::string>>>>;

/// The game has not behaved as it must. It ends the run.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Expect(bool holds, const std::string& otherwise) {
  if (!holds) throw Failure(otherwise);
}

}  // namespace molarkit::playtest
