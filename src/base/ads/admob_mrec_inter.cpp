/*
 * Shows an MREC inside a fading panel and unlocks the close button after a countdown. CheckToShow
 * resets the panel and starts Show, which loads a view if none is ready, waits for the screen and
 * starts CountDown. Close stops all of that, fades out, resumes the game and then answers the
 * caller.
 */
#include "base/ads/admob_mrec_inter.h"

#include "base/ads/ads_manager.h"
#include "base/ads/full_screen.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace molarkit {
namespace {

constexpr float kFadeInSeconds = 0.25f;
constexpr float kFadeOutSeconds = 0.125f;
constexpr float kLoadTimeOut = 5;
constexpr const char* kThanks = "Thanks for watching";

}  // namespace

void AdmobMrecInter::OnStart() {
  // CheckToShow may have run before OnStart, and hiding the panel then would undo a show in
  // progress.
  if (!show_.IsRunning()) content->GetNode().SetActive(false);
  closeButton->GetNode().SetActive(false);
  closeButton->onClick.Connect(*this, [this] { Close(); });
}

void AdmobMrecInter::OnTeardown() {
  AdmobMrec::OnTeardown();
  // A panel removed while visible never reaches the end of Close, so the game is resumed here.
  if (content && content->GetNode().IsActive()) ResumeGame();
}

void AdmobMrecInter::CheckToShow(AdCallback onSuccess, const std::string& placementName, const std::string& itemName,
                                 int timeClose) {
  placementName_ = placementName;
  itemName_ = itemName;
  timeEnableClose_ = timeClose;
  hasCountedDown_ = false;
  timeEnableCloseStatus->SetText("AD is loading...");
  closeButton->GetNode().SetActive(false);
  onShowSuccess_ = std::move(onSuccess);
  show_ = StartRoutine(Show());
}

Routine AdmobMrecInter::Show() {
  content->alpha = 0;
  content->GetNode().SetActive(true);
  FadeTo(1, kFadeInSeconds);
  if (isCanShowAd()) {
    co_await Seconds(kFadeInSeconds);
  } else {
    Routine load = IELoadAd(nullptr, {}, kDefaultAdName, kDefaultAdName, kLoadTimeOut);
    co_await load;
  }
  co_await FullScreen::UntilFree();
  // Without a view this does nothing, so after a failed load the panel still counts down and can
  // be closed.
  ShowAd();
  CountDown();
  SetStatus(AdEvent::Show);
  FullScreen::Cover(*this);
}

void AdmobMrecInter::CountDown() {
  const auto seconds = static_cast<float>(timeEnableClose_);
  countdown_.Kill();
  countdown_ = tween::Value(*this, seconds, 0.0f, seconds, [this](float remaining) {
    // The time is rounded: 1.6 gives 2 and shows "2 seconds remaining", while 1.4 gives 1 and
    // shows the thanks.
    const long whole = std::lround(remaining);
    timeEnableCloseStatus->SetText(whole <= 1 ? kThanks : fmt::format("{} seconds remaining", whole));
  });
  countdown_.SetEase(Ease::Linear).Unscaled().OnComplete([this] {
    hasCountedDown_ = true;
    SetStatus(AdEvent::ShowSuccess);
    closeButton->GetNode().SetActive(true);
  });
}

void AdmobMrecInter::Close() {
  // Not the status: a paid impression sets that to `ShowSuccess` long before the countdown ends.
  const AdEvent outcome = hasCountedDown_ ? AdEvent::ShowSuccess : AdEvent::Close;
  // Stopped first, or a Show still waiting could bring the ad up after the panel has closed.
  show_.Stop();
  countdown_.Kill();
  HideAd();
  FadeTo(0, kFadeOutSeconds).OnComplete([this, outcome] {
    ResumeGame();
    content->GetNode().SetActive(false);
    AnswerAndForget(onShowSuccess_, outcome, type);
  });
}

void AdmobMrecInter::ResumeGame() {
  FullScreen::Uncover(*this);
  AdsManager::PauseApp(false);
}

Tween AdmobMrecInter::FadeTo(float alpha, float seconds) {
  // An earlier fade would keep writing alpha against the new one. Starting from the present alpha
  // avoids a jump when closing halfway through the fade-in.
  tween::Kill(*content);
  return tween::Field(*content, content->alpha, alpha, seconds).Unscaled().OwnedBy(*this);
}

}  // namespace molarkit
