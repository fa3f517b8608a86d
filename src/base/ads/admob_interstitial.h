#pragma once

#include "base/ads/admob_component.h"
#include "platform/ads_sdk.h"

namespace molarkit {

/// The start-up interstitial. It reports as an app-open ad.
class AdmobInterstitial final : public AdmobComponent {
 public:
  AdmobInterstitial() : AdmobComponent("ADMOB INTER ", AdType::AppOpen) {}

  bool isCanShowAd() const;

  /// `result` hears `LoadAvaiable`, `LoadNotAvaiable` or `LoadTimeOut`. An ad that is already loaded is shown instead.
  /// Empty texts keep those of the last call.
  Routine LoadAd(AdCallback result, std::string adUnitId, std::string placementName, std::string itemName,
                 float timeOut, bool onCloseDestroyAd);
  /// Runs until the ad has gone. `result` hears `ShowSuccess` and then `Close`, or `ShowFailed`, or `ShowNotAvailable`.
  Routine ShowAd(AdCallback result, std::string placementName, std::string itemName, float delayShow);
  void DestroyAd();

 private:
  void OnTeardown() override;
  void Name(const std::string& placementName, const std::string& itemName);
  void OnLoadAnswer(platform::FullScreenLoad answer, const std::string& id);
  void Listen(const AdCallback& result, const std::string& placementName);

  platform::OwnedAd<platform::FullScreenAd> ad_;
  AdCallback onLoad_;
  bool onCloseDestroyAd_ = false;
};

}  // namespace molarkit
