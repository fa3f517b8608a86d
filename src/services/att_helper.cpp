#include "services/att_helper.h"

#include "base/ads/ads_manager.h"
#include "base/ads/ads_settings.h"
#include "engine/scene/scenes.h"
#include "platform/services.h"

namespace molarkit {
namespace {

constexpr float kSettleSeconds = 0.1f;
constexpr int kTrackingWaitSeconds = 60;

platform::Attribution& Sdk() { return platform::Get<platform::Attribution>(); }

}  // namespace

void ATTHelper::OnCreate() {
  instance = this;
  Scenes::KeepAcrossLoads(GetNode());
  if (!appsFlyerHelper) appsFlyerHelper = GetNode().Get<molarkit::AppsFlyerHelper>();
}

Routine ATTHelper::DOCheckATT() {
  co_await Seconds(kSettleSeconds);
  instance->appsFlyerHelper->StartSDK();
  co_await Seconds(kSettleSeconds);
}

const std::string& AppsFlyerHelper::devKey() { return AdsManager::SettingsAds().AppsFlyerDevKey; }

const std::string& AppsFlyerHelper::appID() { return AdsManager::SettingsAds().AppleAppId; }

void AppsFlyerHelper::OnStart() { Sdk().WaitForTrackingAuthorization(kTrackingWaitSeconds); }

void AppsFlyerHelper::StartSDK() {
  Sdk().SetDebug(isDebug);
  Sdk().Initialize(devKey(), appID(), getConversionData ? this : nullptr);
  Sdk().Start();
  if (isDebug) Sdk().DebugLog("[AppsFlyer] StartSDK", " AppleAppId: " + appID());
}

Routine AppsFlyerHelper::RequestAuthorization() {
  Log::Info("[AppsFlyer] RequestAuthorization...");
  co_await Seconds(kSettleSeconds);
}

void AppsFlyerHelper::onConversionDataSuccess(const std::string& conversionData) {
  Sdk().DebugLog("[AppsFlyer] onConversionDataSuccess", conversionData);
}

void AppsFlyerHelper::onConversionDataFail(const std::string& error) {
  Log::Error("[AppsFlyer] onConversionDataFail: {}", error);
}

void AppsFlyerHelper::onAppOpenAttribution(const std::string& attributionData) {
  Sdk().DebugLog("[AppsFlyer] onAppOpenAttribution", attributionData);
}

void AppsFlyerHelper::onAppOpenAttributionFailure(const std::string& error) {
  Log::Error("[AppsFlyer] onAppOpenAttributionFailure: {}", error);
}

}  // namespace molarkit
