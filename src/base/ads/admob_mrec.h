#pragma once

#include "base/ads/admob_component.h"
#include "base/ads/ads_settings.h"
#include "platform/ads_sdk.h"

namespace molarkit {

/// A medium rectangle (MREC). It moves to the next of its ids after each failed load.
class AdmobMrec : public AdmobComponent {
 public:
  /// The view is null after a failure.
  using Result = std::function<void(platform::BannerView*, AdEvent)>;

  BannerPos adPosition = BannerPos::TopCenter;
  /// In the SDK's layout units, with y up.
  Vec2i adPositionOffset{0};

  AdmobMrec() : AdmobComponent("ADMOB MREC", AdType::Mrec) {}

  bool isCanShowAd() const { return isReady_ && ad_; }

  void InitAd(const AdUnitIds& ids);
  /// Loads a view, which shows itself if the game wants an MREC by then. A given `adUnitId` overrides the list's.
  Routine IELoadAd(Result result, BannerPos position, Vec2i offset, std::string adUnitId, std::string placementName,
                   std::string itemName, float timeOut);
  Routine IELoadAd(Result result, std::string adUnitId, std::string placementName, std::string itemName,
                   float timeOut) {
    return IELoadAd(result, adPosition, adPositionOffset, adUnitId, placementName, itemName, timeOut);
  }

  /// These two do nothing without a view.
  void ShowAd(BannerPos position, Vec2i offset);
  void HideAd();
  void ShowAd() { ShowAd(adPosition, adPositionOffset); }
  void DestroyAd();

 protected:
  void OnTeardown() override { DestroyAd(); }

 private:
  void CreateView();
  void Place();
  void OnLoaded();
  void OnLoadFailed(const std::string& error);
  /// Tells the waiting caller, if any, and forgets it.
  void Conclude(AdEvent outcome);

  platform::OwnedAd<platform::BannerView> ad_;
  AdUnitRotation rotation_;
  Result onLoad_;
  bool isReady_ = false;
};

}  // namespace molarkit
