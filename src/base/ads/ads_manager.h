#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ads/ad_types.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "services/firebase_manager.h"

namespace molarkit {

namespace platform {
struct AdValue;
}
class AdmobHelper;
class AdsBannerArea;
class AdsBase;
class AdsSettings;
class AdsToast;
class GameConfig;
class IronHelper;
class MaxHelper;
class RectTransform;
class UserData;

/// The one door of the ads layer. Game code asks it for an ad, hears every outcome through its callback, and goes on
/// whatever that is. One instance lives for the whole run and carries the networks' adapters.
///
/// A callback may come seconds later: wrap one that uses an object in `WhileAlive`.
class AdsManager final : public Component {
 public:
  static constexpr const char* kTemplateName = "AdsManager";
  static inline Ref<AdsManager> instance;

  Ref<AdsToast> adsToast;
  Ref<IronHelper> iron;
  Ref<MaxHelper> max;
  Ref<AdmobHelper> admob;
  bool isDebug = false;
  /// The UI's root, whose height the banner areas measure against.
  Ref<RectTransform> parentTransform;

  // Requests (ad_requests.cpp).

  /// Refused in store review and, unless forced, before the configured level and too soon after the last ad.
  static void ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName,
                               const std::string& itemName = kDefaultAdName, bool forceToShow = false);
  /// The reward is earned when `onSuccess` hears `AdEvent::ShowSuccess`.
  static void ShowVideoReward(const AdCallback& onSuccess, const std::string& placementName,
                              const std::string& itemName = kDefaultAdName);
  static bool InterIsReady();
  static bool RewardIsReady();
  /// The time gates, on the wall clock.
  static bool IsTimeToShowAds();
  static bool IsTimeToShowAdOpen();

  // The banner and the medium rectangle (banner_requests.cpp).

  static void InitBanner();
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  /// `offsetPosition` is in the SDK's layout units, with y up.
  static void ShowMrec(BannerPos position, Vec2i offsetPosition);
  static void HideMrec();
  /// What the game last asked for. An ad that loads later goes by these.
  static bool& IsShowBannerRequest();
  static bool& IsShowMrecRequest();

  /// Moves the registered areas out of the banner's way (banner_area.cpp).
  static Routine UpdateBannerArea();
  static std::vector<Ref<AdsBannerArea>>& AdsBannerAreaList();

  // Set-up.

  /// Makes the instance from its template when there is none. Throws when that is missing too.
  static void CheckInstance();
  static void Init(bool initBanner = false);
  static Routine DOInit(bool initBanner = false);
  static bool IsInit();

  /// Throws when the settings asset is missing.
  static AdsSettings& SettingsAds();
  static void SetSettingsAds(AdsSettings settings);
  static const std::vector<AdMediation>& AdsNetwork();
  static AdMediation DefaultMediation();
  static AdmobHelper* ADMOB();
  /// Null without an instance, and for a value that names no network.
  static AdsBase* Adapter(AdMediation network);

  /// The live ones, or stand-ins that are never saved until the data is loaded.
  static molarkit::UserData& UserData();
  static molarkit::GameConfig& GameConfig();
  /// `DataManager::SoftCurrencyByReward`: the stand-ins pay nothing of their own.
  static int SoftCurrencyByReward();

  /// Stops or restarts the game's time and sound at the next pass of the main-thread queue. The game stays paused for
  /// as long as a full-screen ad is on screen.
  static void PauseApp(bool pause);

  // The status sink and the analytics (ad_reports.cpp, paid_impression.cpp). From any thread.

  static void SetStatus(AdMediation mediation, AdType adType, AdEvent adEvent,
                        const std::string& placementName = kDefaultAdName, const std::string& itemName = kDefaultAdName,
                        const std::string& adUnitId = {});
  static void LogEvent(AdType adType, const std::string& eventName, std::optional<EventParameters> eventParams);
  static void LogEvent(AdType adType, AdEvent adEvent, std::optional<EventParameters> eventParams);
  static void LogEventTotalAds(AdType adType, const std::string& placementName = kDefaultAdName,
                               const std::string& itemName = kDefaultAdName, AdMediation mediation = AdMediation::NONE,
                               const std::string& adUnitId = "none");
  static void LogImpressionData(AdMediation mediation, const std::string& placement, const std::string& adUnitId,
                                const std::optional<platform::AdValue>& data);

  // What the sink keeps.

  using AdsDelegate = Signal<AdType, AdEvent, const std::string& /*placement*/, const std::string& /*item*/>;
  static AdsDelegate& OnStateChanged();
  static EventParameters ParamsBase(AdType adType, const std::string& placementName = kDefaultAdName,
                                    const std::string& itemName = kDefaultAdName,
                                    AdMediation mediation = AdMediation::NONE, const std::string& adUnitId = "none");
  /// "Wifi", "Carrier" or "None", as last sampled.
  static std::string InternetStatus();
  /// Of the full-screen ads of this run.
  static AdEvent LastAdEvent();
  static AdType LastAdType();
  static AdMediation LastMediation();
  static WallTime LastTimeShowAd();
  static int TotalInterSuccess();
  static int TotalRewardSuccess();
  static int TotalSuccess();

  // For developers.

  static constexpr std::string_view TestForceBackupName = "TestForceBackup";
  static constexpr std::string_view AdUseTestIdName = "AdUseTest";
  static constexpr std::string_view TestInterstitialName = "TestInterstitial";
  static constexpr std::string_view TestVideoRewardName = "TestVideoReward";
  static constexpr std::string_view TestMrecDefaultName = "TestMrecDefault";
  static constexpr std::string_view RequestReadPhoneStateName = "RequestReadPhoneState";

  /// Works the switch or button of that name.
  static void TriggerEvent(std::string_view eventName, bool isOn);
  void TestInterstitial();
  void TestVideoReward();
  /// Passes over the default network even when it is ready.
  static bool& TestForceBackup();

  static bool IsDebug() { return instance && instance->isDebug; }
  static void SetIsDebug(bool value);
  /// These two write only while `IsDebug`.
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void LogException(const std::exception& exception);

 private:
  void OnCreate() override;
  void OnStart() override;

  // The app-open ad (return_to_app.cpp).
  void OnAppStateChanged(bool inForeground);
  static Routine ShowAdOpen();

  RoutineHandle adOpen_;
};

}  // namespace molarkit
