/*
 * Checks the arithmetic that turns a banner position and an offset into a top left corner, without
 * starting the engine.
 */
#include "base/ads/banner_placement.h"

#include <gtest/gtest.h>

namespace molarkit {
namespace {

TEST(BannerPlacementTest, PlacesAViewInsideTheSafeArea) {
  // 800 x 400 layout units of three pixels, under a notch of 20.
  const BannerPlacement placement({{2400, 1200}, {{0, 0}, {2400, 1140}}, {900, 750}, 3, 800});
  // The view is 300 x 250 units and the safe area 800 x 380. Centred, x is 250 + 10 and y is 65 -
  // 5. None ignores the offset.
  const std::pair<BannerPos, Vec2i> cases[] = {{BannerPos::Center, {260, 60}},        {BannerPos::TopCenter, {260, -5}},
                                               {BannerPos::BottomCenter, {260, 125}}, {BannerPos::LeftCenter, {10, 60}},
                                               {BannerPos::RightCenter, {510, 60}},   {BannerPos::None, {250, 130}}};
  for (const auto& [position, expected] : cases)
    EXPECT_EQ(placement.TopLeft(position, {10, 5}), expected) << NameOf(position);
}

TEST(BannerPlacementTest, SizesOfZeroGiveWayToThoseOfAPhone) {
  const BannerPlacement placement({{0, 0}, {}, {0, 0}, 0, 0});
  EXPECT_EQ(placement.TopLeft(BannerPos::RightCenter, {}), Vec2i(832 - 320, -24));
}

}  // namespace
}  // namespace molarkit
