/*
 * Sets up the ads layer, pauses and resumes the game, and works the developers' switches. `Init`
 * makes sure that the one instance exists and runs `DOInit` on it, which starts the networks in
 * their listed order and then places the banner areas. The run's state is kept in `AdsState`
 * rather than in the instance, and the data accessors fall back on it until the live data is
 * there.
 */
#include "base/ads/ads_manager.h"

#include <stdexcept>

#include "base/ads/admob_helper.h"
#include "base/ads/ads_settings.h"
#include "base/ads/ads_state.h"
#include "base/ads/full_screen.h"
#include "base/ads/iron_helper.h"
#include "base/ads/max_helper.h"
#include "engine/audio/audio.h"
#include "engine/core/resources.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "game/data/debug_mode.h"
#include "platform/services.h"

namespace molarkit {
namespace {

using namespace std::chrono_literals;

/// So that the run's first request passes the time gates.
constexpr auto kHeadStart = 600s;
constexpr Vec2i kTestMrecOffset{0, -32};

void OnAdmobInit(bool isInit) {
  // AdMob loads its interstitial and rewarded ads here only as the first network of the list. With
  // IRON ahead of it, initialisation ends without these loads.
  const bool autoLoad = AdsManager::DefaultMediation() == AdMediation::ADMOB;
  AdsManager::Log(
      fmt::format("AdmobHelper Init {} --> {}", isInit ? "TRUE" : "FALSE", autoLoad ? "AUTO LOAD" : "DON'T LOAD"));
  if (!autoLoad) return;
  AdsManager::ADMOB()->InterInit();
  AdsManager::ADMOB()->RewardInit();
}

// The prefix is captured by value because the outcome can arrive long after the calling function
// has returned.
AdCallback LogOutcomeAs(std::string prefix) {
  return [prefix](AdEvent event, AdType) { AdsManager::LogWarning(prefix + NameOf(event)); };
}

}  // namespace

AdsState::AdsState() : lastTimeShowAd(Time::Wall() - kHeadStart) {
  fallbackGameConfig.timePlayToShowAd = 15;
  fallbackGameConfig.timePlayToShowAdReduce = 0;
  fallbackGameConfig.timeToWaitOpenAd = 5;
  fallbackGameConfig.timePlayToShowOpenAd = 15;
}

void AdsManager::OnCreate() {
  // The first instance wins. A later one, such as a copy in a newly loaded scene, removes its own
  // node and leaves `instance` alone.
  if (instance) {
    Log::Warning("[AdsManager] Destroy{}", instance->GetNode().name);
    GetNode().SetActive(false);
    GetNode().Destroy();
    return;
  }
  instance = this;
  Scenes::KeepAcrossLoads(GetNode());
}

void AdsManager::OnStart() {
  AdsState::Get().internetStatus = platform::Get<platform::Device>().InternetReachability();
  DebugMode::OnChanged.Connect(*this, SetIsDebug);
  platform::Get<platform::AdsSdk>().OnAppStateChanged().Connect(
      *this, [this](bool inForeground) { OnAppStateChanged(inForeground); });
  // The signal tells only of changes, so the present value has to be read once as well.
  isDebug = DebugMode::IsOn();
}

void AdsManager::CheckInstance() {
  const Template* recipe = instance ? nullptr : Resources::Find<Template>(kTemplateName);
  // Spawning is expected to run `OnCreate`, which sets `instance`. The check below therefore
  // catches both a missing template and one that carries no `AdsManager`.
  if (recipe) Scenes::Persistent().Spawn(*recipe);
  if (!instance)
    throw std::runtime_error("[AdsManager] no AdsManager object: add the template \"AdsManager\" to the scene");
}

void AdsManager::Init(bool initBanner) {
  CheckInstance();
  instance->StartRoutine(DOInit(initBanner));
}

Routine AdsManager::DOInit(bool initBanner) {
  CheckInstance();
  if (IsInit()) co_return;

  // This is a copy because the routine suspends inside the loop, and the settings can be replaced
  // in the meantime. A reference to their list could then dangle.
  const std::vector<AdMediation> networks = AdsNetwork();
  for (const AdMediation network : networks) {
    Log("[AdsManager] Init " + NameOf(network));
    if (network == AdMediation::IRON) {
      instance->iron->Init(IsDebug());
    } else if (network == AdMediation::MAX) {
      instance->max->Init(IsDebug());
    } else if (network == AdMediation::ADMOB) {
      // Only AdMob is awaited: networks listed after it start once its routine has finished.
      co_await instance->admob->DOInit(OnAdmobInit);
    } else {
      Log::Error("[AdsManager] Init {} NOT SUPPORT", NameOf(network));
    }
  }
  co_await UpdateBannerArea();
  if (initBanner) InitBanner();
  // Set after every wait, so `IsInit` stays false while the set-up is still running.
  AdsState::Get().isInit = true;
}

bool AdsManager::IsInit() { return AdsState::Get().isInit; }

AdsSettings& AdsManager::SettingsAds() {
  if (AdsSettings* settings = AdsSettings::Instance()) return *settings;
  throw std::runtime_error("[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings");
}

void AdsManager::SetSettingsAds(AdsSettings settings) { Resources::Add(AdsSettings::kAssetName, std::move(settings)); }

const std::vector<AdMediation>& AdsManager::AdsNetwork() { return SettingsAds().adsNetWork; }

// An empty list gives `NONE`, for which `Adapter` returns null.
AdMediation AdsManager::DefaultMediation() { return AdsNetwork().empty() ? AdMediation::NONE : AdsNetwork().front(); }

AdmobHelper* AdsManager::ADMOB() { return instance ? instance->admob.Get() : nullptr; }

AdsBase* AdsManager::Adapter(AdMediation network) {
  if (!instance) return nullptr;
  if (network == AdMediation::IRON) return instance->iron.Get();
  if (network == AdMediation::MAX) return instance->max.Get();
  return network == AdMediation::ADMOB ? ADMOB() : nullptr;
}

UserData& AdsManager::UserData() {
  auto* live = DataManager::UserData();
  return live ? *live : AdsState::Get().fallbackUserData;
}

GameConfig& AdsManager::GameConfig() {
  auto* live = DataManager::GameConfig();
  return live ? *live : AdsState::Get().fallbackGameConfig;
}

int AdsManager::SoftCurrencyByReward() { return DataManager::SoftCurrencyByReward(); }

void AdsManager::PauseApp(bool pause) {
  MainThreadQueue::Enqueue([pause] {
    // Tested when the queue runs, not when the call is made: a resume that was queued before an ad
    // covered the screen is dropped if the ad is there by then. Pauses are not filtered.
    if (!pause && FullScreen::IsCovered()) return;
    Log::Info("PauseApp {}", Log::Flag(pause));
    Audio::SetPaused(pause);
    // Resuming sets the scale to 1, whatever it was before the pause.
    Time::SetScale(pause ? 0 : 1);
  });
}

bool& AdsManager::TestForceBackup() { return AdsState::Get().testForceBackup; }

void AdsManager::TriggerEvent(std::string_view eventName, bool isOn) {
  if (!instance) return;
  // Only the first two names read `isOn`. The others act on any call, and an unknown name does
  // nothing.
  if (eventName == TestForceBackupName) TestForceBackup() = isOn;
  if (eventName == AdUseTestIdName) SettingsAds().useAdmobTestAdUnitId = isOn;
  if (eventName == TestInterstitialName) instance->TestInterstitial();
  if (eventName == TestVideoRewardName) instance->TestVideoReward();
  if (eventName == TestMrecDefaultName) ShowMrec(BannerPos::TopCenter, kTestMrecOffset);
}

void AdsManager::TestInterstitial() {
  // Both changes outlast the test: the last ad stays dated 180 seconds back until something sets
  // it again, and the level limit stays at 0 in the config in use.
  AdsState::Get().lastTimeShowAd = Time::Wall() - 180s;
  GameConfig().SetAdShowFromLevel(0);
  ShowInterstitial(LogOutcomeAs("Test Interstitial: "), kDefaultAdName, kDefaultAdName, true);
}

void AdsManager::TestVideoReward() {
  AdsState::Get().lastTimeShowAd = Time::Wall() - 60s;
  ShowVideoReward(LogOutcomeAs("Test VideoReward: "), kDefaultAdName);
}

void AdsManager::SetIsDebug(bool value) {
  // Without an instance the value is dropped, which loses nothing, since `OnStart` reads the debug
  // mode itself.
  if (instance) instance->isDebug = value;
}

void AdsManager::Log(std::string_view text) {
  if (IsDebug()) Log::Write(LogLevel::Info, text);
}

void AdsManager::LogWarning(std::string_view text) {
  if (IsDebug()) Log::Write(LogLevel::Warning, text);
}

// Unlike the two above, errors are written without debug mode and even before an instance exists.
void AdsManager::LogError(std::string_view text) { Log::Write(LogLevel::Error, text); }

void AdsManager::LogException(const std::exception& exception) { Log::Exception("[AdsManager]", exception); }

}  // namespace molarkit
