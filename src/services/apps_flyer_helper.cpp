/*
 * Passes the settings' key and app id to the attribution service and logs what comes back.
 * `OnStart` only sets how long the service waits for the tracking answer; the start itself comes
 * when other code calls `StartSDK`. Successful callbacks go to the service's debug log, and
 * failures to the engine's error log.
 */
#include "services/apps_flyer_helper.h"

#include "base/ads/ads_manager.h"
#include "base/ads/ads_settings.h"
#include "engine/core/log.h"
#include "platform/services.h"

namespace molarkit {
namespace {

constexpr float kAuthorizationSeconds = 0.1f;
constexpr int kTrackingWaitSeconds = 60;

// Looked up at each call, so a service installed later is picked up. It throws when none is
// installed.
platform::Attribution& Sdk() { return platform::Get<platform::Attribution>(); }

}  // namespace

const std::string& AppsFlyerHelper::devKey() { return AdsManager::SettingsAds().AppsFlyerDevKey; }

const std::string& AppsFlyerHelper::appID() { return AdsManager::SettingsAds().AppleAppId; }

void AppsFlyerHelper::OnStart() { Sdk().WaitForTrackingAuthorization(kTrackingWaitSeconds); }

void AppsFlyerHelper::StartSDK() {
  Sdk().SetDebug(isDebug);
  // With `getConversionData` off no listener is passed. With it on the service gets a pointer to
  // this component.
  Sdk().Initialize(devKey(), appID(), getConversionData ? this : nullptr);
  Sdk().Start();
  if (isDebug) Sdk().DebugLog("[AppsFlyer] StartSDK", " AppleAppId: " + appID());
}

Routine AppsFlyerHelper::RequestAuthorization() {
  Log::Info("[AppsFlyer] RequestAuthorization...");
  co_await Seconds(kAuthorizationSeconds);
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
