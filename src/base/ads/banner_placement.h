#pragma once

#include <string>

#include "base/ads/ad_types.h"
#include "engine/core/math.h"

namespace molarkit {

/// Works out where a banner-like view goes, in the ads SDK's layout units. Sizes of zero get sensible stand-ins.
class BannerPlacement {
 public:
  struct Measures {
    // In pixels.
    Vec2 screenSize;
    Rect safeArea;
    Vec2 adSize;
    /// Pixels per layout unit.
    float DeviceScalePixel;
    /// In layout units.
    float DeviceSafeWidthPixel;
  };

  explicit BannerPlacement(const Measures& measures);

  /// From the top left corner, with y down. A positive `offset.y` moves the view up.
  Vec2i TopLeft(BannerPos position, Vec2i offset) const;
  /// The geometry, for the log.
  std::string Report() const;

 private:
  float TopInset() const { return measures_.screenSize.y - measures_.safeArea.Max().y; }

  Measures measures_;
  Vec2 adSize_;
  float unitsPerPixel_;
  /// The top left corner of a view in the bottom right one.
  Vec2i max_;
};

}  // namespace molarkit
