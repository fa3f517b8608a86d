#pragma once

namespace molarkit::content {

/// The templates of the shop's cells in `Resources`.
inline constexpr const char* kThemeCell = "Shop/ThemeCell";
inline constexpr const char* kCharacterCell = "Shop/CharacterCell";

}  // namespace molarkit::content
