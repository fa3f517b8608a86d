#pragma once

#include <array>

#include "engine/core/math.h"

/// Where things are on a floor of the clinic. All four floors share this plan.
namespace molarkit::content::floor_plan {

/// A point of the waiting room as the themes draw it: pixels from the middle of the view, with y down.
constexpr Vec2 At(float x, float y) { return {x / kPixelsPerUnit, -y / kPixelsPerUnit}; }

/// A floor is a row of columns of wall and flooring, a little wider than a 21:9 view.
inline constexpr int kColumns = 9;
inline constexpr float kColumnWidth = 240 / kPixelsPerUnit;
inline constexpr float kHalfWidth = kColumns * kColumnWidth / 2;
inline constexpr float kStoreyHeight = 940 / kPixelsPerUnit;

/// The door's opening ends where the last column begins. That column is drawn in front of those who pass the door.
inline constexpr Vec2 kDoor = At(715, 150);
inline constexpr Vec2 kBehindWall = At(1000, 132);
inline constexpr Vec2 kThreshold = At(700, 138);
/// Where the way from the door has cleared the last seat.
inline constexpr Vec2 kAisle = At(560, 258);

/// Where a seated patient's feet dangle.
inline constexpr std::array kSeats{At(-765, 280), At(-520, 232), At(-265, 190), At(-20, 190), At(225, 190)};
inline constexpr Vec2 kHop = At(50, 74);

/// Drawing orders. Seated patients take 3 to 7, and those on foot 10.
enum Order {
  kWall = -3,
  kOnWall,
  kAgainstWall,
  kSeat = 2,
  kShadow = 8,
  kOnFoot = 10,
  kDoorWall = 12,
  kOnDoorWall,
  kFront
};

}  // namespace molarkit::content::floor_plan
