#pragma once

#include <string>

#include "engine/core/math.h"

namespace molarkit {

namespace Config {

/// From the finger to what follows it, in the world.
inline const Vec3 OFFSET_ON_TOUCH{0};
/// The bone of a patient's skeleton that the objects in the mouth ride on.
inline constexpr const char* BONE_M1 = "m_1";

}  // namespace Config

/// Keys of the saved preferences, and the prefixes of those that end in a theme's or a patient's name.
namespace StringDefine {

inline const std::string THEME_UNLOCKED = "THEME_UNLOCKED";
inline const std::string THEME_PICKED = "THEME_PICKED";
inline const std::string CHAR_UNLOCKED = "CHAR_UNLOCKED";
inline const std::string CHAR_PICKED = "CHAR_PICKED";
inline const std::string PLAY_LEVEL_AT = "PLAY_LEVEL_AT";
inline const std::string PLAY_LEVEL_INDEX = "PLAY_LEVEL_INDEX";

}  // namespace StringDefine
}  // namespace molarkit
