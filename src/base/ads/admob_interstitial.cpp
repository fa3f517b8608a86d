/*
 * Loads one interstitial, shows it and reports each outcome to the caller's callback. LoadAd sends
 * the request and waits, OnLoadAnswer stores the ad or reports the failure, and ShowAd connects
 * the handlers through Listen and stays alive until the status leaves Show and ShowSuccess. That
 * status also decides whether a late load answer is dropped and whether DestroyAd must report a
 * close itself.
 */
#include "base/ads/admob_interstitial.h"

#include "base/ads/ads_manager.h"
#include "base/ads/ads_settings.h"
#include "base/ads/full_screen.h"
#include "base/string_extend.h"
#include "engine/core/log.h"
#include "platform/services.h"

namespace molarkit {
namespace {

constexpr float kDelayOfLoadedAd = 0.25f;

}  // namespace

bool AdmobInterstitial::isCanShowAd() const { return FullScreen::CanShow(ad_); }

void AdmobInterstitial::Name(const std::string& placementName, const std::string& itemName) {
  if (!placementName.empty()) placementName_ = placementName;
  if (!itemName.empty()) itemName_ = itemName;
}

Routine AdmobInterstitial::LoadAd(AdCallback result, std::string adUnitId, std::string placementName,
                                  std::string itemName, float timeOut, bool onCloseDestroyAd) {
  AdsManager::Log(TAG + "InterstitialAd Init");
  if (!adUnitId.empty()) adUnitId_ = adUnitId;
  Name(placementName, itemName);
  onCloseDestroyAd_ = onCloseDestroyAd;

  const AdsSettings& settings = AdsManager::SettingsAds();
  // The id for the request is kept apart from adUnitId_, so a substitute from the settings does
  // not overwrite the configured one, which payment reports use.
  const std::string id = settings.AdmobIdFor(AdType::Inter, adUnitId_);
  if (id.empty()) {
    Log::Error("{}load FAILED: UnitId NULL or Empty --> RETURN!!!", TAG);
    co_return Answer(result, AdEvent::LoadNotAvaiable, type);
  }
  AdsManager::Log(fmt::format("{}AdRequest: {}{} timeOut: {}", TAG, id, settings.TestSwitchNote(), timeOut));
  SetStatus(AdEvent::LoadRequest);
  // No request is sent for an ad in stock. The status still passes through LoadRequest to
  // LoadAvaiable, and the show follows after 0.25 seconds.
  if (isCanShowAd()) {
    SetStatus(AdEvent::LoadAvaiable);
    co_await ShowAd(result, placementName, itemName, kDelayOfLoadedAd);
    co_return;
  }

  ad_.Reset();
  // The callback and the clock are set before the request, since OnLoadAnswer uses both and may
  // run as soon as the SDK is called.
  onLoad_ = result;
  BeginLoad(timeOut);
  platform::Get<platform::AdsSdk>().Load(
      *this, platform::FullScreenFormat::Interstitial, std::string(StringExtend::Trim(id)),
      [this, id](platform::FullScreenLoad answer) { OnLoadAnswer(std::move(answer), id); });
  co_await AwaitLoad();
  // Any other status means that the load was answered and OnLoadAnswer has already told the
  // caller.
  if (status() != AdEvent::LoadRequest) co_return;

  SetStatus(AdEvent::LoadTimeOut);
  Log::Error("{}AdRequest: TIME OUT in {:.2f}", TAG, elapsed_);
  AnswerAndForget(onLoad_, status(), type);
}

void AdmobInterstitial::OnLoadAnswer(platform::FullScreenLoad answer, const std::string& id) {
  // An ad that is held or on show must not be replaced, so a late answer is dropped here.
  if (isCanShowAd() || IsOnShow()) return;
  if (answer.ad) {
    SetStatus(AdEvent::LoadAvaiable);
    ad_ = std::move(answer.ad);
    AdsManager::Log(fmt::format("{}AdRequest: {}{} isCanShowAd: {}", TAG, NameOf(status()), LoadTimeNote(),
                                Log::Flag(isCanShowAd())));
  } else {
    Log::Error("{}AdRequest loaded: ERROR: {} {}{}", TAG, OrUnknown(answer.error), id, LoadTimeNote());
    SetStatus(AdEvent::LoadNotAvaiable);
  }
  AnswerAndForget(onLoad_, status(), type);
}

Routine AdmobInterstitial::ShowAd(AdCallback result, std::string placementName, std::string itemName, float delayShow) {
  if (!isCanShowAd()) co_return Answer(result, AdEvent::ShowNotAvailable, type);
  Name(placementName, itemName);
  // Set before the waits, so IsOnShow already holds during the delay and a late load answer is
  // ignored.
  SetStatus(AdEvent::Show);

  if (delayShow > 0) co_await Seconds(delayShow);
  co_await FullScreen::UntilFree();
  // DestroyAd may have run during the delay or the wait for the screen, so the ad is checked again
  // before it is dereferenced.
  if (!isCanShowAd()) {
    SetStatus(AdEvent::ShowNotAvailable);
    co_return Answer(result, status(), type);
  }
  Listen(result, placementName);
  FullScreen::Present(*ad_);
  while (IsOnShow()) co_await NextFrame();
}

void AdmobInterstitial::Listen(const AdCallback& result, const std::string& placementName) {
  // The handlers hold copies of the callback, because they can fire after the caller's own
  // variables have gone.
  const auto report = [this, result](AdEvent event) {
    SetStatus(event);
    Answer(result, event, type);
  };
  ad_->onOpened.Connect(*this, [report] { report(AdEvent::ShowSuccess); });
  ad_->onClosed.Connect(*this, [this, report] {
    AdsManager::PauseApp(false);
    report(AdEvent::Close);
    // The status is already Close here, so DestroyAd releases the ad without reporting or
    // unpausing a second time.
    if (onCloseDestroyAd_) DestroyAd();
  });
  ad_->onFailed.Connect(*this, [this, report](const std::string& error) {
    AdsManager::PauseApp(false);
    Log::Error("{}AdRequest loaded: ERROR: {}", TAG, error);
    report(AdEvent::ShowFailed);
  });
  ad_->onPaid.Connect(*this, [this, placementName](const platform::AdValue& value) {
    AdsManager::Log(TAG + "OnAdPaid");
    AdsManager::LogImpressionData(mediation, placementName, adUnitId_, value);
  });
}

void AdmobInterstitial::DestroyAd() {
  // The screen is given back first, because Uncover needs the ad that the next line releases.
  if (ad_) FullScreen::Uncover(*ad_);
  ad_.Reset();
  if (!IsOnShow()) return;
  // An ad that is taken off the screen raises no close of its own.
  SetStatus(AdEvent::Close);
  AdsManager::PauseApp(false);
}

void AdmobInterstitial::OnTeardown() {
  DestroyAd();
  AdsManager::LogWarning(TAG + "Destroy");
}

}  // namespace molarkit
