#pragma once

#include "platform/ads_sdk.h"

namespace molarkit::platform {

/// Serves tooth-care tips as ads of every format. The settings' "ads" may have "noFill" and "failShows". Its requests
/// are "ads.init", "ads.show", and "ads.load." with "banner", "mrec", "interstitial", "rewarded",
/// "rewardedInterstitial" or "appOpen".
class LocalAdsSdk : public AdsSdk, public Tracked {
 public:
  /// In layout units, whatever the window's size.
  static constexpr float kScreenHeight = 720;

  void Initialize(const Tracked& owner, bool pauseAppUnderAds, std::function<void(const InitResult&)> onDone) override;
  void Load(const Tracked& owner, FullScreenFormat format, const std::string& unitId,
            std::function<void(FullScreenLoad)> onDone) override;
  OwnedAd<BannerView> CreateBanner(const std::string& unitId, BannerSize size, BannerAnchor anchor) override;

  float DeviceScale() const override;
  float DeviceSafeWidth() const override;
  /// Restoring the minimised window is the return to the foreground.
  Signal<bool>& OnAppStateChanged() override;

  /// Answers a load with its error, which is empty when there is an ad.
  void Fill(std::string_view request, const Tracked& owner, std::function<void(const std::string&)> reply) const;

 private:
  bool isInitialized_ = false;
};

}  // namespace molarkit::platform
