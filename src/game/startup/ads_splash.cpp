/*
 * Runs the boot as one chain of routines: services first, then the start-up MREC, the scenes and
 * the start-up interstitial. The chain ends in IECheckToShowInterOpen, which fades the sound in,
 * shows the interstitial if it can, hides the overlay and destroys the node. When the
 * year-of-birth screen is up, that last step is left to IEAutoClose or to the confirm button, so
 * DOLoad must not call it as well. The showing flag is kept in RunState, so that other code can
 * ask for it without an instance.
 */
#include "game/startup/ads_splash.h"

#include <algorithm>

#include "base/ads/admob_interstitial.h"
#include "base/ads/admob_mrec.h"
#include "base/ads/ads_manager.h"
#include "base/ads/ads_toast.h"
#include "base/ads/ump.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/run_state.h"
#include "game/data/data_manager.h"
#include "game/startup/startup.h"
#include "services/att_helper.h"
#include "services/firebase_remote.h"
#include "services/in_app_update.h"

namespace molarkit {
namespace {

using startup::Tick;

/// How long the bar takes to reach a step of the boot, and the load of a scene.
constexpr float kStepSeconds = 0.5f, kSceneSeconds = 1;
// From silence, 0.05 a frame reaches full volume in about 20 frames.
constexpr float kVolumePerFrame = 0.05f;
constexpr float kSecondsToLinger = 1;
constexpr int kFirstGameScene = 2;

// It starts as true, so code that asks before OnStart has run also waits.
struct Splash {
  bool isShowing = true;
};

void Announce(const char* logLine, const char* notice, float progress) {
  if (logLine) Log::Info("{}", logLine);
  AdsToast::SetUpdate(notice, progress, kStepSeconds, true);
}

void RemindToWait() { Log::Warning("Wait while AdsSplash.IsShowing is true before the game's own logic goes on"); }

// A scene that is already loaded is left as it is, with no notice and no event.
Routine LoadScene(int index, Scenes::Mode mode, const char* notice, float progress, const char* event) {
  if (Scenes::IsLoaded(index)) co_return;
  RemindToWait();
  AdsToast::SetUpdate(notice, progress, kSceneSeconds, true);
  FirebaseManager::LogEvent(event);
  Scenes::Load(index, mode);
  while (Scenes::IsLoading()) co_await Tick();
}

}  // namespace

bool AdsSplash::IsShowing() { return RunState<Splash>().isShowing; }

void AdsSplash::OnCreate() { Scenes::KeepAcrossLoads(GetNode()); }

void AdsSplash::OnStart() {
  RunState<Splash>().isShowing = true;
  if (!interAd) interAd = GetNode().Get<AdmobInterstitial>();
  if (!mrecAd) mrecAd = GetNode().Get<AdmobMrec>();
  actionScreen->SetActive(false);
  Audio::SetMasterVolume(0);
  SetUpAgeGate();
  StartRoutine(DOLoad());
}

// The flag is cleared here too, so a splash that is destroyed before its hand-over doesn't leave
// the game waiting.
void AdsSplash::OnTeardown() {
  RunState<Splash>().isShowing = false;
  if (Application::IsQuitting()) return;
  AdsToast::HideLoading();
  AdsManager::SetStatus(AdMediation::ADMOB, AdType::Inter, AdEvent::None);
}

Routine AdsSplash::DOLoad() {
  co_await StartServices();
  // Without consent, or in review, the start-up ads are not loaded here, but the hand-over still
  // has to run: it turns the sound up and clears the showing flag.
  if (!UMP::CanRequestAds() || DataManager::InReview()) {
    co_await IELoadGameScene();
    co_await IECheckToShowInterOpen();
    co_return;
  }

  const GameConfig& config = AdsManager::GameConfig();
  // A config value of 6 replaces the default 8.6; if adInterstitial is also 0, the limit then
  // doubles to 12.
  if (config.timeToWaitOpenAd > 0) timeOutLoadAd = config.timeToWaitOpenAd;
  if (AdsManager::UserData().adInterstitial() == 0) timeOutLoadAd *= 2;

  if (isShowBanner()) co_await IELoadMrecOpen();
  co_await IELoadGameScene();
  if (isShowInterstitial()) co_await IELoadInterOpen();

  if (mrecAd && mrecAd->isCanShowAd()) {
    actionScreen->SetActive(true);
    // The config decides about the ad alone: below 1, the year-of-birth screen still opens,
    // without the MREC.
    if (config.AdShowMrecOpenFTUE >= 1) mrecAd->ShowAd();
    FirebaseManager::LogEvent("year_confirm_show");
    co_await IEAutoClose(autoCloseTime);
  } else {
    co_await IECheckToShowInterOpen();
  }
}

Routine AdsSplash::StartServices() {
  Announce("Data manager initialize....", "Data manager initialize...", 0.05f);
  co_await DataManager::DOLoad();
  Announce("Checking ATT...", "Checking ATT...", 0.1f);
  co_await ATTHelper::DOCheckATT();
  Announce("Firebase Manager initialize...", "Firebase Manager initialize......", 0.15f);
  co_await FirebaseRemote::Init();
  Announce("Firebase manager getting remote config...", "Firebase manager getting remote config...", 0.2f);
  co_await FirebaseRemote::Get();
  co_await OfferUpdate();

  FirebaseManager::LogATTrackingStatus();
  Announce("Checking UMP...", "\"We\" asks for your consent to improve the best experience!", 0.3f);
  co_await Tick();
  co_await UMP::DOGatherConsent(false);

  Announce(nullptr, "Ads manager init...", 0.35f);
  FirebaseManager::LogEvent("ad_manganger_init");
  co_await AdsManager::DOInit(false);
}

Routine AdsSplash::OfferUpdate() {
  const bool forceUpdate = DataManager::IsForceUpdate();
  if (!forceUpdate && !AdsManager::GameConfig().inAppUpdate) co_return;
  // When the boot scene is loaded a second time, its own copy has made way for the first.
  if (!inAppUpdate) inAppUpdate = InAppUpdate::instance;

  Announce("Checking new version...", "Checking new version...", 0.25f);
  // The callback writes here by reference, while this routine waits for the check to end. With no
  // answer the value stays false and no update is offered.
  bool isAvailable = false;
  Routine check = inAppUpdate->CheckForUpdate([&isAvailable](bool answer) { isAvailable = answer; });
  co_await check;
  if (isAvailable) co_await inAppUpdate->DOShow(nullptr, forceUpdate);
}

Routine AdsSplash::IELoadGameScene() {
  const bool hasGameScene = loadSceneGameIndex >= kFirstGameScene;
  co_await LoadScene(loadSceneMainIndex, loadSceneMainMode, "Loading main scene...", 0.55f, "load_scene_main");
  if (hasGameScene) {
    co_await LoadScene(loadSceneGameIndex, loadSceneGameMode, "Loading game scene...", 0.6f, "load_scene_game");
  }

  FirebaseManager::LogEvent("active_scene_game");
  const int target = hasGameScene ? loadSceneGameIndex : loadSceneMainIndex;
  while (!Scenes::IsLoaded(target)) co_await Tick();
  RemindToWait();
  Scenes::SetActive(target);
  co_await Tick();
}

Routine AdsSplash::IECheckToShowInterOpen() {
  Log::Info("interAd.isCanShowAd: {}", Log::Flag(interAd->isCanShowAd()));
  while (Audio::MasterVolume() < 1) {
    Audio::SetMasterVolume(std::min(Audio::MasterVolume() + kVolumePerFrame, 1.0f));
    co_await NextFrame();
  }
  if (interAd->isCanShowAd()) co_await ShowInterOpen();
  if (mrecAd) mrecAd->DestroyAd();
  co_await Tick();

  actionScreen->SetActive(false);
  AdsToast::HideLoading();
  // Clearing the flag lets GameManager::CheckShowBanner go on. It waits one more second before it
  // shows the banner, and InitBanner has been called by then.
  RunState<Splash>().isShowing = false;
  AdsManager::InitBanner();
  GetNode().Destroy(kSecondsToLinger);
}

}  // namespace molarkit
