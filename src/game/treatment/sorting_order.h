/*
 * Plain draw orders in which a higher number lies in front, so the differences matter and not the
 * values: the blur at 8 covers the tray at 6 but not the one at 11.
 */
#pragma once

/// What lies in front of what in a level.
namespace molarkit::order {

inline constexpr int kRoom = -10;
inline constexpr int kChair = -5;
inline constexpr int kArmrest = -1;
inline constexpr int kPatient = 0;
inline constexpr int kTongueDirt = 1;
inline constexpr int kTooth = 2;
inline constexpr int kToothMark = 3;
inline constexpr int kInMouth = 4;
inline constexpr int kLips = 5;
inline constexpr int kTray = 6;
inline constexpr int kBlur = 8;
inline constexpr int kCloseUp = 9;
inline constexpr int kCloseUpMark = 10;
// Equal to kCloseUpMark, so the order alone doesn't separate the two.
inline constexpr int kWorkingTube = 10;
inline constexpr int kTrayOverBlur = 11;
inline constexpr int kSpotlight = 12;
inline constexpr int kPlacedTooth = 13;
inline constexpr int kResting = 15;
inline constexpr int kWaste = 17;
inline constexpr int kHeld = 20;
inline constexpr int kArrow = 24;
inline constexpr int kEffect = 25;

}  // namespace molarkit::order
