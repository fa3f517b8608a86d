/*
 * Runs the AdMob banner with one view at a time, rebuilt for every load. BannerLoad destroys the
 * old view, picks an ad unit id from the rotation and connects the signals, whose handlers report
 * the status, place or hide the banner and schedule the next load. That next load can follow a
 * failure, a click or a set number of paid impressions, and all of them share one named timer.
 * BannerInit does nothing until AdMob is initialised.
 */
#include "base/ads/admob_helper.h"
#include "base/ads/ads_manager.h"
#include "base/ads/banner_placement.h"
#include "base/string_extend.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/scene/main_thread_queue.h"
#include "game/data/game_config.h"
#include "platform/device.h"
#include "platform/services.h"

namespace molarkit {
namespace {

using platform::BannerAnchor;
using platform::BannerSize;

constexpr const char* kLoadCall = "BannerLoad";
constexpr float kSecondsAfterClick = 1;

// Every position other than TopCenter is treated as the bottom edge.
BannerAnchor Edge() {
  return AdsManager::SettingsAds().bannerPosition == BannerPos::TopCenter ? BannerAnchor::Top : BannerAnchor::Bottom;
}

}  // namespace

void AdmobHelper::BannerInit() {
  if (!isInit_) return;
  bannerRotation_.ids = AdsManager::SettingsAds().AdmobIds().bannerIds;
  BannerLoad();
}

void AdmobHelper::BannerLoad() {
  // A load in progress is left to finish. LoadRequest without a view has nothing behind it, so it
  // does not block a new load.
  if (banner_.status == AdEvent::LoadRequest && bannerView_) {
    return Log::Warning("{}BannerAd is LOADING --> RETURN", TAG());
  }
  // The old view goes before an id is chosen, so when ChooseId finds none there is no banner at
  // all.
  BannerDestroy();
  if (!ChooseId(banner_, bannerRotation_, "BannerAd")) return;

  const BannerSize size = AdsManager::SettingsAds().fixBannerSmallSize ? BannerSize::Standard : BannerSize::Adaptive;
  bannerView_ =
      platform::Get<platform::AdsSdk>().CreateBanner(std::string(StringExtend::Trim(banner_.adUnitId)), size, Edge());
  bannerView_->onLoaded.Connect(*this, [this] { OnBannerAdLoaded(); });
  bannerView_->onLoadFailed.Connect(*this, [this](const std::string& error) { OnBannerAdLoadFailed(error); });
  bannerView_->onClicked.Connect(*this, [this] { SwitchBannerAfter(kSecondsAfterClick); });
  bannerView_->onPaid.Connect(*this, [this](const platform::AdValue& value) { OnBannerAdPaid(value); });

  // Set before Load, so that a quick answer is not overwritten by LoadRequest.
  SetStatus(AdType::Banner, AdEvent::LoadRequest);
  std::map<std::string, std::string> extras;
  if (useCollapsible) extras["collapsible"] = "bottom";
  bannerView_->Load(extras);
}

void AdmobHelper::OnBannerAdLoaded() {
  SetStatus(AdType::Banner, AdEvent::LoadAvaiable);
  const bool wanted = AdsManager::IsShowBannerRequest();
  // AdMob displays a banner once it has loaded, so one that nobody has asked for yet must be
  // hidden here.
  wanted ? UpdateBannerPos() : BannerHide();
  AdsManager::Log(fmt::format("{}OnBannerAdLoaded: IsShowBannerRequest: {} bannerPosition: {}", TAG(),
                              Log::Flag(wanted), NameOf(AdsManager::SettingsAds().bannerPosition)));
}

void AdmobHelper::OnBannerAdLoadFailed(const std::string& error) {
  PassOverId(banner_, bannerRotation_, error);
  SetStatus(AdType::Banner, AdEvent::LoadNotAvaiable);
  // TakeReload may give no delay, and then no retry is scheduled from here.
  if (const auto delay = banner_.TakeReload()) ScheduleBannerLoad(*delay);
}

void AdmobHelper::OnBannerAdPaid(const platform::AdValue& value) {
  SetStatus(AdType::Banner, AdEvent::ShowSuccess);
  AdsManager::LogImpressionData(mediation, useCollapsible ? "banner_collapsible" : "banner_smart", banner_.adUnitId,
                                value);

  const int switchAt = AdsManager::GameConfig().adUseBannerSwitch();
  const int seconds = AdsManager::GameConfig().adUseBannerTimeReLoad();
  // With a switch count of 3 and a reload time of 20, the third paid impression moves to the next
  // id and loads it 20 seconds later. The count is reset inside the call, so the log line below
  // then reads 0/3.
  if (++adUseBannerSwitchCount_ >= switchAt) SwitchBannerAfter(static_cast<float>(seconds));
  Log::Info("{}BannerAd ReLoad: {} adUseBannerSwitch: {}/{} adUseBannerTimeReLoad: {}", TAG(), banner_.adUnitId,
            adUseBannerSwitchCount_, switchAt, seconds);
}

void AdmobHelper::SwitchBannerAfter(float seconds) {
  // Clicks come through here as well, so a click also starts the count of paid impressions over.
  adUseBannerSwitchCount_ = 0;
  ++bannerRotation_.index;
  ScheduleBannerLoad(seconds);
}

void AdmobHelper::ScheduleBannerLoad(float seconds) {
  // Only the newest schedule survives: a click while a 20-second reload is pending replaces it
  // with one after a second, rather than causing two loads.
  CancelInvoke(kLoadCall);
  Invoke(kLoadCall, seconds, [this] { BannerLoad(); });
}

void AdmobHelper::BannerShow() {
  AdsManager::Log(TAG() + "BannerShow");
  // Without a view no status is reported either, and the handler of a later load decides whether
  // the banner is seen.
  if (!bannerView_) return;
  SetStatus(AdType::Banner, AdEvent::ShowRequest);
  bannerView_->Show();
  UpdateBannerPos();
  SetStatus(AdType::Banner, AdEvent::Show);
}

void AdmobHelper::BannerHide() {
  AdsManager::Log(TAG() + "BannerHide");
  if (bannerView_) bannerView_->Hide();
}

void AdmobHelper::BannerDestroy() {
  try {
    bannerView_.Reset();
  } catch (const std::exception& exception) {
    // The exception stops here so that BannerLoad can go on to build the new view.
    AdsManager::LogException(exception);
  }
}

void AdmobHelper::OnAppPause(bool paused) {
  // On return to the app the position is worked out again, as the window may have changed
  // meanwhile.
  if (!paused) UpdateBannerPos();
}

void AdmobHelper::UpdateBannerPos() {
  if (!bannerView_) return;
  // An adaptive banner at the bottom of an iPhone gets a position computed from the safe area and
  // the ad's size; the other cases use the SDK's own anchor.
  if (platform::IsIPhone() && Edge() == BannerAnchor::Bottom && !AdsManager::SettingsAds().fixBannerSmallSize) {
    SetAdCustomPosition(*bannerView_, BannerPos::BottomCenter, Vec2i(0));
  } else {
    bannerView_->SetPosition(Edge());
  }
}

void AdmobHelper::SetAdCustomPosition(platform::BannerView& view, BannerPos adPosition, Vec2i adPositionOffset) {
  // The task keeps a reference to the view, which BannerLoad may destroy before the queue runs, so
  // it is tied to the view's lifetime by WhileAlive.
  MainThreadQueue::Enqueue(WhileAlive(view, [&view, adPosition, adPositionOffset] {
    // Asked for anew each time, since a window can change its size.
    const platform::AdsSdk& sdk = platform::Get<platform::AdsSdk>();
    const BannerPlacement placement({.screenSize = Screen::Size(),
                                     .safeArea = Screen::SafeArea(),
                                     .adSize = view.SizeInPixels(),
                                     .DeviceScalePixel = sdk.DeviceScale(),
                                     .DeviceSafeWidthPixel = sdk.DeviceSafeWidth()});
    Log::Write(LogLevel::Info, placement.Report());
    view.SetPosition(placement.TopLeft(adPosition, adPositionOffset));
  }));
}

}  // namespace molarkit
