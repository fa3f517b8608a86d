/*
 * Coming back to the foreground starts a routine that clears the banner and MREC away, shows an
 * app-open ad under a loading card, and restores what the game still wants.
 */
#include "base/ads/admob_helper.h"
#include "base/ads/ads_state.h"
#include "base/ads/ads_toast.h"
#include "engine/core/log.h"

namespace molarkit {

void AdsManager::OnAppStateChanged(bool inForeground) {
  // The running check keeps a quick second return from starting another ad over the first.
  if (inForeground && IsInit() && !adOpen_.IsRunning()) adOpen_ = StartRoutine(ShowAdOpen());
}

Routine AdsManager::ShowAdOpen() {
  co_await EndOfFrame();
  if (!IsTimeToShowAdOpen()) co_return;

  const float timeOut = GameConfig().timeToWaitOpenAd;
  Log(fmt::format("[AdsManager] ShowAdOpen timeToWaitOpenAd: {}", timeOut));
  if (IsTimeToShowAdOpen() && timeOut > 0) {
    AdsState& state = AdsState::Get();
    // Read before the hides, which clear both the requests and the restore flags; for the same
    // reason the restore flags are set after them.
    const bool hadBanner = state.isShowBannerRequest;
    const bool hadMrec = state.isShowMrecRequest;
    HideMrec();
    HideBanner();
    state.restoreBanner = hadBanner;
    state.restoreMrec = hadMrec;

    AdsToast::ShowLoading(AdsToast::messageDefault, timeOut);
    co_await instance->admob->DOShowAppOpen(nullptr, "app_open", kDefaultAdName, timeOut);
    co_await EndOfFrame();

    // The flag is read after the wait, so a `HideBanner` made meanwhile is respected.
    if (state.restoreBanner) ShowBanner();
    if (state.restoreMrec) ShowMrec(state.lastMrecPos, state.lastOffsetPosition);
    Log::Info("[AdsManager] ShowAdOpen --> ShowBanner: {} ShowMrec: {}", Log::Flag(state.restoreBanner),
              Log::Flag(state.restoreMrec));
  }
  co_await EndOfFrame();
  AdsToast::HideLoading();
}

}  // namespace molarkit
