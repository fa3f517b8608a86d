#pragma once

#include "base/ads/ads_settings.h"
#include "base/ads/placeholder_adapter.h"

namespace molarkit {

/// Stands where an AppLovin MAX adapter would.
class MaxHelper final : public PlaceholderAdapter {
 public:
  MaxHelper() : PlaceholderAdapter(AdMediation::MAX) {}

  void Init(bool isDebug);
  const AdUnitIdBase& Ids() const { return ids_; }

  void InitFormat(AdType format) override { CheckId(format); }
  void Load(AdType format) override;
  void OnReady(AdType format) override;

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override {}
  void BannerHide() override {}
  void BannerDestroy() override { CheckId(AdType::Banner); }
  void OnBannerAdLoadedEvent() { OnBannerAdLoaded(); }
  void OnBannerAdLoadFailedEvent() {}

  AdEvent StatusRectangle() const { return rectangleStatus_; }
  void MRecInit();
  void MRecLoad();
  /// Always ends as `ShowNotAvailable`.
  void MrecShow();
  void MrecHide() {}

 private:
  /// Whether the format has an id. Logs an error when it has none.
  bool CheckId(AdType format) const;
  void SetStatusRectangle(AdEvent status);

  AdUnitIdBase ids_;
  AdEvent rectangleStatus_ = AdEvent::None;
};

}  // namespace molarkit
