#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace molarkit::playtest {

enum class Style { Careful, Clumsy };

/// The conditions of one run. The same conditions give the same run.
struct RunOptions {
  /// Names the run in its report and its screenshots.
  std::string name;
  std::uint64_t seed = 1;
  Style style = Style::Careful;
  Vec2i screenSize{1280, 720};
  /// The outside services answer late or fail.
  bool faults = false;
  /// Where screenshots go. Without it none are taken.
  std::string shotsDir;
};

/// What a run has measured, in the order of its report.
using Figures = std::vector<std::pair<std::string, std::variant<int, double, std::string>>>;

/// The game has not behaved as it must. It ends the run.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Expect(bool holds, const std::string& otherwise) {
  if (!holds) throw Failure(otherwise);
}

}  // namespace molarkit::playtest
