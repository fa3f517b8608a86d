#pragma once

#include "engine/core/math.h"

namespace molarkit::content {

/// A point of a drawing (pixels, y down) in the world's units.
constexpr Vec2 Px(float x, float y) { return {x / kPixelsPerUnit, -y / kPixelsPerUnit}; }

/// Where things are with the chair up. All that the child needs lies within x ±600 and above y 315.
namespace layout {

inline constexpr int kTeeth = 12, kTeethPerRow = 6;
inline constexpr Vec2 kTray = Px(478, 55);
inline constexpr Vec2 kWasteTray = Px(-478, 240);
inline constexpr Vec2 kSideTable = Px(-478, 20);
inline constexpr Vec2 kCloseUp = Px(-10, 10);
/// How far to the side a table waits, and where an instrument waits for its tray: out of sight at any zoom.
inline constexpr float kOffToTheSide = 19;
inline constexpr Vec2 kWings{0, -30};

}  // namespace layout

/// The tags that instruments know their targets by. The marks on teeth have the names of their kinds.
namespace tag {

inline constexpr const char* kTooth = "Tooth";
inline constexpr const char* kChip = "RangMe";
inline constexpr const char* kCream = "Spot";
inline constexpr const char* kInjection = "DiemTiem";
inline constexpr const char* kAbscess = "DiemViemLoi";
inline constexpr const char* kWound = "VetViemLoi";
inline constexpr const char* kPus = "VetMu";
inline constexpr const char* kSore = "ViemLoiTo";
inline constexpr const char* kBlister = "MunLuoi";
inline constexpr const char* kFood = "Xuong";
inline constexpr const char* kCloud = "HoiMieng";
inline constexpr const char* kWasteTray = "KhayDungRac";
inline constexpr const char* kPasteBowl = "BatCao";
inline constexpr const char* kDropZone = "OngHutCollide";
inline constexpr const char* kArch = "NiengRang2Target";
/// The tag of no target: for an instrument whose contacts come through a relay, or that looks under its tip itself.
inline constexpr const char* kNothing = "Nothing";

}  // namespace tag
}  // namespace molarkit::content
