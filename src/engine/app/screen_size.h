#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace molarkit {

/// Reads a size such as "1280x720" from the command line. Nothing when it is no size that a screen could have.
std::optional<Vec2i> ParseScreenSize(std::string_view text);

/// The screen that a window of that size shows in its middle: all of it, unless it is narrower than 4:3 or wider than
/// the widest phones and monitors, where the game would be cut off or run out of scenery.
Vec2i ScreenWithin(Vec2i window);

}  // namespace molarkit
