#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace molarkit {
class Node;
struct Placement;
}  // namespace molarkit

namespace molarkit::platform {

/// What the stand-in ads advertise: looking after one's teeth.
struct AdTip {
  std::string_view picture;
  std::string_view headline;
  std::string_view detail;
  Color background;
};

/// Each in turn.
const AdTip& NextAdTip();

/// The mark that tells an ad from the game.
void AddAdBadge(Node& parent, const Placement& placement);

}  // namespace molarkit::platform
