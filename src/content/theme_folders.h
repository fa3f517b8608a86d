#pragma once

#include <array>

namespace molarkit::content {

/// Where each theme's sprites are, by theme id. All folders hold the same names.
inline constexpr std::array kThemeFolders{"themes/meadow", "themes/ocean", "themes/candy", "themes/space"};

}  // namespace molarkit::content
