/*
 * Pixel measures become layout units once, in the constructor, which also works out the furthest
 * corner a view can take and still fit. `TopLeft` then only picks zero, half or all of that corner
 * on each axis and adds the offset, and `Report` prints the same numbers.
 */
#include "base/ads/banner_placement.h"

#include <fmt/core.h>

namespace molarkit {
namespace {

constexpr Vec2 kFallbackAdSize{320, 50};
constexpr float kFallbackScale = 3;
constexpr float kFallbackSafeWidth = 832;

float Ratio(float dividend, float divisor, float fallback) { return divisor > 0 ? dividend / divisor : fallback; }

}  // namespace

BannerPlacement::BannerPlacement(const Measures& measures) : measures_(measures) {
  float& scale = measures_.DeviceScalePixel;
  float& safeWidth = measures_.DeviceSafeWidthPixel;
  adSize_ = scale > 0 ? measures.adSize / scale : kFallbackAdSize;
  if (scale <= 0) scale = kFallbackScale;
  if (safeWidth <= 0) safeWidth = kFallbackSafeWidth;

  // A safe width of 360 units over 1080 pixels gives 1/3 unit per pixel.
  unitsPerPixel_ = Ratio(safeWidth, measures.safeArea.size.x, 1 / scale);
  // Only the top inset is taken off the height. At 1/3 unit per pixel, a 2400 pixel screen with a
  // 90 pixel inset leaves 770 units, so a 320x50 ad in a width of 360 gets a `max_` of 40, 720.
  const Vec2 room(safeWidth, measures.screenSize.y * unitsPerPixel_ - TopInset() * unitsPerPixel_);
  // The margin keeps a whole number that came out a hair short from losing a unit.
  max_ = Vec2i(room - adSize_ + 0.001f);
}

Vec2i BannerPlacement::TopLeft(BannerPos position, Vec2i offset) const {
  const Vec2i middle = max_ / 2;
  // The result counts y downwards while a positive offset means up, hence the sign: bottom centre
  // at 20, 720 with an offset of 0, 10 becomes 20, 710.
  const Vec2i shift(offset.x, -offset.y);
  switch (position) {
    case BannerPos::Center:
      return middle + shift;
    case BannerPos::TopCenter:
      return Vec2i(middle.x, 0) + shift;
    case BannerPos::BottomCenter:
      return Vec2i(middle.x, max_.y) + shift;
    case BannerPos::LeftCenter:
      return Vec2i(0, middle.y) + shift;
    case BannerPos::RightCenter:
      return Vec2i(max_.x, middle.y) + shift;
    // Other values, `None` among them, land at the bottom centre and ignore the offset.
    default:
      return {middle.x, max_.y};
  }
}

std::string BannerPlacement::Report() const {
  const Vec2 screen = measures_.screenSize;
  const Rect& safe = measures_.safeArea;
  const float k = unitsPerPixel_;
  const float DeviceSafeHeightPixel = safe.size.y * k;
  return fmt::format(
      "------------------\nfullArea: {}x{} ratio: {:.2f} top: {} bottom: {}"
      "\nfullPixel: {}x{} top: {} bottom: {}"
      "\nsafeArea: {},{} {}x{}"
      "\nadScreen: {}x{} k: {} DeviceScalePixel: {}"
      "\nadBannerSize: {}x{} xMax: {} yMax: {}",
      screen.x, screen.y, Ratio(screen.x, screen.y, 0), TopInset(), safe.min.y, screen.x * k, screen.y * k,
      TopInset() * k, safe.min.y * k, safe.min.x, safe.min.y, safe.size.x, safe.size.y, measures_.DeviceSafeWidthPixel,
      DeviceSafeHeightPixel, k, measures_.DeviceScalePixel, adSize_.x, adSize_.y, max_.x, max_.y);
}

}  // namespace molarkit
