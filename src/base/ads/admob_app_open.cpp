/*
 * Loads, shows and disposes of one app-open ad at a time, telling the caller how it went.
 * WaitUntilShow is the whole path: it loads when no ad is ready, within a time limit, and then
 * runs IEShowAd. The coroutine and the SDK's signals meet in openAd_, onResult_ and the status,
 * and End closes an attempt by dropping the ad and giving the last answer.
 */
#include "base/ads/admob_app_open.h"

#include "base/ads/ads_manager.h"
#include "base/ads/ads_settings.h"
#include "base/ads/full_screen.h"
#include "base/string_extend.h"
#include "engine/core/log.h"
#include "platform/services.h"

namespace molarkit {
namespace {

constexpr float kSecondsBeforeShow = 0.25f;

}  // namespace

AdmobAppOpen::AdmobAppOpen() : AdmobComponent("ADMOB APPOPEN ", AdType::AppOpen) { placementName_ = "app_open"; }

bool AdmobAppOpen::isReady() const { return FullScreen::CanShow(openAd_); }

// The arguments are taken by value, since a coroutine that suspends can outlive the references its
// caller passed.
Routine AdmobAppOpen::WaitUntilShow(AdCallback result, std::string placement, std::string item, float timeOut) {
  placementName_ = placement;
  itemName_ = item;
  onResult_ = result;

  if (!isReady()) {
    co_await DOInitAd();
    BeginLoad(timeOut);
    DOLoadAd();
    co_await AwaitLoad();
    // Still LoadRequest means that the time ran out before an answer came. The load itself is not
    // cancelled: a late ad is kept by OnLoadAnswer, and a late failure finds onResult_ empty and
    // calls nobody.
    if (status() == AdEvent::LoadRequest) {
      SetStatus(AdEvent::LoadTimeOut);
      co_return AnswerAndForget(onResult_, status(), type);
    }
  }
  // After a failed load the caller has already heard LoadNotAvaiable; IEShowAd stores the callback
  // again and ends with ShowNotAvailable.
  co_await IEShowAd(result, placement, item);
}

Routine AdmobAppOpen::DOInitAd() {
  const AdsSettings& settings = AdsManager::SettingsAds();
  adUnitId_ = settings.AdmobIdFor(type, settings.AdmobIds().appOpenId());
  AdsManager::Log(TAG + "AppOpenAd: " + adUnitId_ + settings.TestSwitchNote());
  co_await NextFrame();
}

void AdmobAppOpen::DOLoadAd() {
  if (adUnitId_.empty()) return AdsManager::Log(TAG + "Load: adUnitId NULL or EMPTY --> return");
  if (status() == AdEvent::LoadRequest) return AdsManager::Log(TAG + "Load: is loading --> return");
  // An ad in hand is reported as loaded and no new one is requested.
  if (isReady()) return SetStatus(AdEvent::LoadAvaiable);

  openAd_.Reset();
  SetStatus(AdEvent::LoadRequest);
  platform::Get<platform::AdsSdk>().Load(*this, platform::FullScreenFormat::AppOpen,
                                         std::string(StringExtend::Trim(adUnitId_)),
                                         [this](platform::FullScreenLoad answer) { OnLoadAnswer(std::move(answer)); });
}

void AdmobAppOpen::OnLoadAnswer(platform::FullScreenLoad answer) {
  // A late answer must not replace an ad that is ready or on screen.
  if (isReady() || IsOnShow()) return;
  if (answer.ad) {
    openAd_ = std::move(answer.ad);
    SetStatus(AdEvent::LoadAvaiable);
    AdsManager::Log(TAG + "AdRequest: " + adUnitId_ + " is loaded");
  } else {
    Log::Error("{}AdRequest: {} with error: {}", TAG, adUnitId_, OrUnknown(answer.error));
    SetStatus(AdEvent::LoadNotAvaiable);
    AnswerAndForget(onResult_, status(), type);
  }
}

Routine AdmobAppOpen::IEShowAd(AdCallback result, std::string placement, std::string item) {
  placementName_ = placement;
  itemName_ = item;
  onResult_ = result;
  if (status() == AdEvent::ShowRequest) co_return AnswerAndForget(onResult_, AdEvent::ShowRequest, type);

  SetStatus(AdEvent::ShowRequest);
  if (isReady()) {
    AdsManager::PauseApp(false);
    SetStatus(AdEvent::Show);
    // Answer keeps onResult_ in place, because the closing or failure still has to be reported
    // through it.
    Answer(result, AdEvent::Show, type);
    co_await Seconds(kSecondsBeforeShow);
    co_await FullScreen::UntilFree();
  }
  // Checked anew because the coroutine was suspended above and the ad may no longer be showable;
  // the code below dereferences it.
  if (!isReady()) co_return End(AdEvent::ShowNotAvailable);

  // The handlers must be connected before Present, or an early signal would be lost.
  Listen();
  FullScreen::Present(*openAd_);
  while (IsOnShow()) co_await NextFrame();
}

void AdmobAppOpen::Listen() {
  // An impression changes the status only. The callback does not get ShowSuccess from here; it
  // hears Show and then Close or ShowFailed.
  openAd_->onImpression.Connect(*this, [this] { SetStatus(AdEvent::ShowSuccess); });
  openAd_->onPaid.Connect(*this, [this](const platform::AdValue& value) {
    AdsManager::LogImpressionData(mediation, placementName_, adUnitId_, value);
  });
  openAd_->onClosed.Connect(*this, [this] {
    AdsManager::PauseApp(false);
    End(AdEvent::Close);
    SetStatus(AdEvent::None);
  });
  openAd_->onFailed.Connect(*this, [this](const std::string& error) {
    AdsManager::PauseApp(false);
    Log::Error("{}OnShowFailed: {} with error: {}", TAG, adUnitId_, error);
    End(AdEvent::ShowFailed);
  });
}

void AdmobAppOpen::End(AdEvent outcome) {
  // Status and ad are settled before the answer, so a callback that starts another request does
  // not find the old ad.
  SetStatus(outcome);
  openAd_.Reset();
  AnswerAndForget(onResult_, outcome, type);
}

}  // namespace molarkit
