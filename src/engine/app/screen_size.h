#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace molarkit {

/// Reads a size such as "1280x720" from the command line. Nothing when it is no size that a screen could have.
std::optional<Vec2i> ParseScreenSize(std::string_view text);

}  // namespace molarkit
