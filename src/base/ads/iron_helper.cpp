/*
 * Banner calls here write a log line and at most change the status or schedule another call; no ad
 * SDK is involved. `Init` takes the key and the reload limit from the settings, and the key then
 * only decides what the log says. A failed banner load may start one more, and a move is a destroy
 * followed by a delayed init.
 */
#include "base/ads/iron_helper.h"

#include "base/ads/ads_manager.h"
#include "base/ads/ads_settings.h"
#include "base/string_extend.h"
#include "engine/core/log.h"
#include "platform/device.h"

namespace molarkit {
namespace {

constexpr float kSecondsToMoveBanner = 1.5f;

}  // namespace

void IronHelper::Init(bool /*isDebug*/) {
  try {
    const AdsSettings& settings = AdsManager::SettingsAds();
    appKey_ = StringExtend::Trim(platform::IsIPhone() ? settings.ironIOSAppKey : settings.ironAndroidAppKey);
    inter_.reloadMax = reward_.reloadMax = banner_.reloadMax = settings.autoReLoadMax;
  } catch (const std::exception& exception) {
    Log::Error("{}Init: {}", TAG(), exception.what());
    AdsManager::LogEvent(AdType::Inter, "ad_init_exception",
                         EventParameters{{"errorDescription", exception.what()}, {"mediation", NameOf(mediation)}});
  }
}

void IronHelper::Show(AdType format, AdCallback onSuccess, std::string placementName, std::string itemName) {
  // Rewards are answered before the base class is reached, so their slot keeps its old names and
  // `InitFormat` is not called.
  if (format == AdType::Reward) return Answer(onSuccess, AdEvent::ShowFailed, format);
  PlaceholderAdapter::Show(format, std::move(onSuccess), std::move(placementName), std::move(itemName));
}

void IronHelper::BannerInit() {
  LogBanner("BannerInit");
  BannerLoad();
}

void IronHelper::BannerLoad() {
  LogBanner("BannerLoad");
  SetStatus(AdType::Banner, AdEvent::LoadRequest);
}

void IronHelper::BannerPosition(BannerPos pos) {
  // Logged before the setting changes, so the line shows the old position and, after the arrow,
  // the new one.
  LogBanner("BannerShow", " --> " + NameOf(pos));
  BannerDestroy();
  AdsManager::SettingsAds().bannerPosition = pos;
  // By the time this runs, the new position is already in the settings, where `BannerInit` reads
  // it for its log line.
  Invoke("BannerInit", kSecondsToMoveBanner, [this] { BannerInit(); });
}

void IronHelper::OnBannerAdLoadFailed() {
  SetStatus(AdType::Banner, AdEvent::LoadNotAvaiable);
  // `exchange` returns the old value: the first failure sees false and loads again, later ones see
  // true and stop. The flag is not reset, so this holds for the life of the adapter.
  if (!std::exchange(tryLoadBanner_, true)) BannerLoad();
}

void IronHelper::LogBanner(std::string_view operation, std::string_view tail) const {
  AdsManager::Log(fmt::format("{}{} {} bannerPosition: {}{}", TAG(), operation,
                              appKey_.empty() ? "UnSupport" : "********", BannerPositionName(), tail));
}

}  // namespace molarkit
