#pragma once

#include "base/ads/ads_base.h"

namespace molarkit {

/// The adapter of a network whose SDK is not in the game: it is never ready and fails every show at once, which makes
/// the facade fall back to AdMob.
class PlaceholderAdapter : public AdsBase {
 public:
  void Show(AdType format, AdCallback onSuccess, std::string placementName, std::string itemName) override;
  void OnBannerAdLoaded();

 protected:
  using AdsBase::AdsBase;

  /// By its member name.
  static std::string BannerPositionName();
};

}  // namespace molarkit
