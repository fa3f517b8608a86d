#pragma once

#include "base/ads/placeholder_adapter.h"

namespace molarkit {

/// Stands where an ironSource adapter would.
class IronHelper final : public PlaceholderAdapter {
 public:
  IronHelper() : PlaceholderAdapter(AdMediation::IRON) {}

  void Init(bool isDebug);

  void InitFormat(AdType) override {}
  void Load(AdType) override {}
  void OnReady(AdType) override {}
  void Show(AdType format, AdCallback onSuccess, std::string placementName, std::string itemName) override;

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override { LogBanner("BannerShow"); }
  void BannerHide() override { LogBanner("BannerHide"); }
  void BannerDestroy() override { LogBanner("BannerDestroy"); }
  /// Moves the banner by making it anew.
  void BannerPosition(BannerPos pos);
  void OnBannerAdLoadFailed();
  void OnBannerAdShowSuccess() { SetStatus(AdType::Banner, AdEvent::ShowSuccess); }

 private:
  /// The line says whether there is an app key, never what it is.
  void LogBanner(std::string_view operation, std::string_view tail = {}) const;

  std::string appKey_;
  /// The one extra load after a failure has been used.
  bool tryLoadBanner_ = false;
};

}  // namespace molarkit
