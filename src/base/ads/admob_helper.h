#pragma once

#include <array>

#include "base/ads/ads_base.h"
#include "base/ads/ads_settings.h"
#include "platform/ads_sdk.h"

namespace molarkit {

class AdmobAppOpen;
class AdmobMrec;

/// The adapter of the network that serves every ad. Each full-screen format reloads itself, so one is normally waiting.
class AdmobHelper final : public AdsBase {
 public:
  Ref<AdmobMrec> mRec;
  Ref<AdmobAppOpen> appOpen;
  bool useCollapsible = false;

  AdmobHelper() : AdsBase(AdMediation::ADMOB) {}

  /// Starts the SDK, once, if consent allows. `onInitDone` hears whether it is initialised, and may hear it twice.
  Routine DOInit(std::function<void(bool)> onInitDone);
  bool isInit() const { return isInit_; }

  bool IsReady(AdType format) override;
  void InitFormat(AdType format) override;
  void Load(AdType format) override;
  void Show(AdType format, AdCallback onSuccess, std::string placementName, std::string itemName) override;
  void OnReady(AdType format) override;
  void OnLoadFailed(AdType format, const std::string& error) override;
  void OnShowFailed(AdType format, const std::string& error) override;
  void OnShowSuscess(AdType format) override;
  void OnClose(AdType format, const Action& actionOnClose) override;

  AdEvent RewardInterStatus() const { return rewardInter_.status; }
  bool IsInitRewardInter() const { return rewardInter_.isInit; }
  bool RewardInterIsReady() { return IsReady(AdType::RewardInter); }
  void RewardInterInit() { InitFormat(AdType::RewardInter); }
  void RewardInterLoad() { Load(AdType::RewardInter); }
  void RewardInterOnLoadFailed(const std::string& error) { OnLoadFailed(AdType::RewardInter, error); }
  void RewardInterOnShowFailed(const std::string& error) { OnShowFailed(AdType::RewardInter, error); }
  void RewardInterOnClose() { OnClose(AdType::RewardInter, nullptr); }
  void ShowRewardedInterstitial(const AdCallback& onSuccess, const std::string& placement, const std::string& item) {
    Show(AdType::RewardInter, onSuccess, placement, item);
  }

  // The routines that `Show` starts. Each ends when its ad is on screen, or its caller knows that there is none.
  Routine RewardShow(const AdCallback& onSuccess, const std::string& placement, const std::string& item) {
    return RunShow(AdType::Reward, onSuccess, placement, item);
  }
  Routine InterShow(const AdCallback& onSuccess, const std::string& placement, const std::string& item) {
    return RunShow(AdType::Inter, onSuccess, placement, item);
  }
  Routine RewardInterShow(const AdCallback& onSuccess, const std::string& placement, const std::string& item) {
    return RunShow(AdType::RewardInter, onSuccess, placement, item);
  }

  void MrecShow(BannerPos position, Vec2i offsetPosition, const std::string& placementName = kDefaultAdName,
                const std::string& itemName = kDefaultAdName);
  void MrecHide();
  Routine DOShowAppOpen(AdCallback result, std::string placement, std::string item = kDefaultAdName,
                        float timeOut = 8.6f);

  // The banner (admob_banner.cpp).

  void BannerInit() override;
  void BannerLoad() override;
  void BannerShow() override;
  void BannerHide() override;
  void BannerDestroy() override;
  void UpdateBannerPos();

  /// Places `view` inside the safe area at the next pass of the main-thread queue, if it is still there by then.
  /// `adPositionOffset` is in layout units, with y up.
  static void SetAdCustomPosition(platform::BannerView& view, BannerPos adPosition, Vec2i adPositionOffset);

 private:
  /// The SDK's side of a full-screen format.
  struct Stock {
    platform::OwnedAd<platform::FullScreenAd> ad;
    AdUnitRotation rotation;
    /// From the start of a show until the ad has closed or failed.
    bool isShowing = false;
  };

  void OnAppPause(bool paused) override;
  void OnSdkInitialised(const platform::AdsSdk::InitResult& adapters, const std::function<void(bool)>& onInitDone);

  Stock& StockOf(AdType format);
  /// Takes the id whose turn it is, or the sample id. False when there is none. `adName` is for the log.
  bool ChooseId(AdSlot& slot, AdUnitRotation& rotation, std::string_view adName) const;
  /// Logs a failed load, and leaves the next one to the next id.
  void PassOverId(const AdSlot& slot, AdUnitRotation& rotation, const std::string& error) const;
  void OnLoadAnswer(AdType format, platform::FullScreenLoad answer);
  Routine RunShow(AdType format, AdCallback onSuccess, std::string placementName, std::string itemName);
  void Present(AdType format);

  void OnBannerAdLoaded();
  void OnBannerAdLoadFailed(const std::string& error);
  void OnBannerAdPaid(const platform::AdValue& value);
  void SwitchBannerAfter(float seconds);
  void ScheduleBannerLoad(float seconds);

  bool isInit_ = false;
  bool isInitializing_ = false;
  std::array<Stock, 3> stocks_;

  platform::OwnedAd<platform::BannerView> bannerView_;
  AdUnitRotation bannerRotation_;
  /// Paid impressions since the banner last switched its id.
  int adUseBannerSwitchCount_ = 0;
};

}  // namespace molarkit
