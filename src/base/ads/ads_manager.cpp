#include "base/ads/ads_manager.h"

#include <algorithm>
#include <stdexcept>

#include "base/ads/admob_helper.h"
#include "base/ads/ads_settings.h"
#include "base/ads/ads_state.h"
#include "base/ads/ads_toast.h"
#include "base/ads/full_screen.h"
#include "base/ads/iron_helper.h"
#include "base/ads/max_helper.h"
#include "game/data/debug_mode.h"
#include "base/string_extend.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/scene/scenes.h"
#include "game/data/data_manager.h"
#include "platform/services.h"

namespace molarkit {
namespace {

using namespace std::chrono_literals;

/// So that the run's first request passes the time gates.
constexpr auto kHeadStart = 600s;
constexpr int kLargestRewardFactor = 5;
constexpr Vec2i kTestMrecOffset{0, -32};

/// A banner or MREC call that finds no instance only makes one.
bool HadInstance() {
  if (AdsManager::instance) return true;
  if (!Application::IsQuitting()) AdsManager::CheckInstance();
  return false;
}

void OnBannerNetwork(void (IAdsBase::*operation)()) {
  if (AdsBase* adapter = AdsManager::Adapter(AdsManager::SettingsAds().useBanner)) (adapter->*operation)();
}

void OnAdmobInit(bool isInit) {
  const bool autoLoad = AdsManager::DefaultMediation() == AdMediation::ADMOB;
  AdsManager::Log(
      fmt::format("AdmobHelper Init {} --> {}", isInit ? "TRUE" : "FALSE", autoLoad ? "AUTO LOAD" : "DON'T LOAD"));
  if (!autoLoad) return;
  AdsManager::ADMOB()->InterInit();
  AdsManager::ADMOB()->RewardInit();
}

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
  isDebug = DebugMode::IsOn();
}

void AdsManager::CheckInstance() {
  const Template* recipe = instance ? nullptr : Resources::Find<Template>(kTemplateName);
  if (recipe) Scenes::Persistent().Spawn(*recipe);
  if (!instance) throw std::runtime_error("[AdsManager] no AdsManager object: add the template \"AdsManager\" to the scene");
}

void AdsManager::Init(bool initBanner) {
  CheckInstance();
  instance->StartRoutine(DOInit(initBanner));
}

Routine AdsManager::DOInit(bool initBanner) {
  CheckInstance();
  if (IsInit()) co_return;

  const std::vector<AdMediation> networks = AdsNetwork();
  for (const AdMediation network : networks) {
    Log("[AdsManager] Init " + NameOf(network));
    if (network == AdMediation::IRON) {
      instance->iron->Init(IsDebug());
    } else if (network == AdMediation::MAX) {
      instance->max->Init(IsDebug());
    } else if (network == AdMediation::ADMOB) {
      co_await instance->admob->DOInit(OnAdmobInit);
    } else {
      Log::Error("[AdsManager] Init {} NOT SUPPORT", NameOf(network));
    }
  }
  co_await UpdateBannerArea();
  if (initBanner) InitBanner();
  AdsState::Get().isInit = true;
}

bool AdsManager::IsInit() { return AdsState::Get().isInit; }

AdsSettings& AdsManager::SettingsAds() {
  if (AdsSettings* settings = AdsSettings::Instance()) return *settings;
  throw std::runtime_error("[AdsManager]AdsSettings NULL --> Please creat from Base SDK/Ads Settings");
}

void AdsManager::SetSettingsAds(AdsSettings settings) { Resources::Add(AdsSettings::kAssetName, std::move(settings)); }

const std::vector<AdMediation>& AdsManager::AdsNetwork() { return SettingsAds().adsNetWork; }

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

int AdsManager::SoftCurrencyByReward() {
  const auto base = static_cast<float>(GameConfig().rewardByAd());
  const float grown = std::floor((static_cast<float>(UserData().adTotal()) * GameConfig().rewardLevelScale() + 1) * base);
  return static_cast<int>(std::clamp(grown, base, kLargestRewardFactor * base));
}

void AdsManager::PauseApp(bool pause) {
  MainThreadQueue::Enqueue([pause] {
    if (!pause && FullScreen::IsCovered()) return;
    Log::Info("PauseApp {}", Log::Flag(pause));
    Audio::SetPaused(pause);
    Time::SetScale(pause ? 0 : 1);
  });
}

bool& AdsManager::IsShowBannerRequest() { return AdsState::Get().isShowBannerRequest; }

bool& AdsManager::IsShowMrecRequest() { return AdsState::Get().isShowMrecRequest; }

void AdsManager::InitBanner() {
  if (!HadInstance()) return;
  IsShowBannerRequest() = true;
  OnBannerNetwork(&IAdsBase::BannerInit);
}

void AdsManager::ShowBanner() {
  if (!HadInstance()) return;
  IsShowBannerRequest() = true;
  OnBannerNetwork(&IAdsBase::BannerShow);
}

void AdsManager::HideBanner() {
  if (!HadInstance()) return;
  IsShowBannerRequest() = AdsState::Get().restoreBanner = false;
  OnBannerNetwork(&IAdsBase::BannerHide);
}

void AdsManager::DestroyBanner() {
  if (HadInstance()) OnBannerNetwork(&IAdsBase::BannerDestroy);
}

void AdsManager::ShowMrec(BannerPos position, Vec2i offsetPosition) {
  if (!HadInstance()) return;
  IsShowMrecRequest() = true;
  AdsState::Get().lastMrecPos = position;
  AdsState::Get().lastOffsetPosition = offsetPosition;
  if (SettingsAds().useMRec == AdMediation::MAX) {
    instance->max->MrecShow();
  } else {
    instance->admob->MrecShow(position, offsetPosition);
  }
}

void AdsManager::HideMrec() {
  if (!HadInstance()) return;
  IsShowMrecRequest() = AdsState::Get().restoreMrec = false;
  if (SettingsAds().useMRec == AdMediation::MAX) {
    instance->max->MrecHide();
  } else {
    instance->admob->MrecHide();
  }
}

void AdsManager::OnAppStateChanged(bool inForeground) {
  if (inForeground && IsInit() && !adOpen_.IsRunning()) adOpen_ = StartRoutine(ShowAdOpen());
}

Routine AdsManager::ShowAdOpen() {
  co_await EndOfFrame();
  if (!IsTimeToShowAdOpen()) co_return;

  const float timeOut = GameConfig().timeToWaitOpenAd;
  Log(fmt::format("[AdsManager] ShowAdOpen timeToWaitOpenAd: {}", timeOut));
  if (IsTimeToShowAdOpen() && timeOut > 0) {
    AdsState& state = AdsState::Get();
    const bool hadBanner = state.isShowBannerRequest;
    const bool hadMrec = state.isShowMrecRequest;
    HideMrec();
    HideBanner();
    state.restoreBanner = hadBanner;
    state.restoreMrec = hadMrec;

    AdsToast::ShowLoading(AdsToast::messageDefault, timeOut);
    co_await instance->admob->DOShowAppOpen(nullptr, "app_open", kDefaultAdName, timeOut);
    co_await EndOfFrame();

    if (state.restoreBanner) ShowBanner();
    if (state.restoreMrec) ShowMrec(state.lastMrecPos, state.lastOffsetPosition);
    Log::Info("[AdsManager] ShowAdOpen --> ShowBanner: {} ShowMrec: {}", Log::Flag(state.restoreBanner),
              Log::Flag(state.restoreMrec));
  }
  co_await EndOfFrame();
  AdsToast::HideLoading();
}

bool& AdsManager::TestForceBackup() { return AdsState::Get().testForceBackup; }

void AdsManager::TriggerEvent(std::string_view eventName, bool isOn) {
  if (!instance) return;
  if (eventName == TestForceBackupName) TestForceBackup() = isOn;
  if (eventName == AdUseTestIdName) SettingsAds().useAdmobTestAdUnitId = isOn;
  if (eventName == TestInterstitialName) instance->TestInterstitial();
  if (eventName == TestVideoRewardName) instance->TestVideoReward();
  if (eventName == TestMrecDefaultName) ShowMrec(BannerPos::TopCenter, kTestMrecOffset);
}

void AdsManager::TestInterstitial() {
  AdsState::Get().lastTimeShowAd = Time::Wall() - 180s;
  GameConfig().SetAdShowFromLevel(0);
  ShowInterstitial(LogOutcomeAs("Test Interstitial: "), kDefaultAdName, kDefaultAdName, true);
}

void AdsManager::TestVideoReward() {
  AdsState::Get().lastTimeShowAd = Time::Wall() - 60s;
  ShowVideoReward(LogOutcomeAs("Test VideoReward: "), kDefaultAdName);
}

void AdsManager::SetIsDebug(bool value) {
  if (instance) instance->isDebug = value;
}

void AdsManager::Log(std::string_view text) {
  if (IsDebug()) Log::Write(LogLevel::Info, text);
}

void AdsManager::LogWarning(std::string_view text) {
  if (IsDebug()) Log::Write(LogLevel::Warning, text);
}

void AdsManager::LogError(std::string_view text) { Log::Write(LogLevel::Error, text); }

void AdsManager::LogException(const std::exception& exception) { Log::Exception("[AdsManager]", exception); }

}  // namespace molarkit
