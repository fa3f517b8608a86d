/*
 * Shows a tip as a full-screen ad that can be used once. `Show` decides the outcome and has
 * `Build` make the screen, then starts `Play`, which emits the signals in order and reveals the
 * close button. `Close` ends the routine wherever it stands, so the moment of closing decides
 * whether a reward was earned. Waits and animations run in unscaled time and so go on while the
 * game is paused by its time scale.
 */
#include "platform/local/local_full_screen_ad.h"

#include "platform/local/ad_tips.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_settings.h"
#include "platform/local/screens.h"

namespace molarkit::platform {
namespace {

using namespace ui;

constexpr std::int64_t kMicrosPerShow = 1500;

}  // namespace

bool LocalFullScreenAd::HasReward() const {
  return format_ == FullScreenFormat::Rewarded || format_ == FullScreenFormat::RewardedInterstitial;
}

void LocalFullScreenAd::Show() {
  // The ad is marked as spent even if this show fails. A second call stops at the first condition,
  // without asking the backend.
  const bool succeeds = !std::exchange(isSpent_, true) && LocalBackend::Get().Succeeds("ads.show") &&
                        !LocalSettings::Value("ads", "failShows", false);
  if (succeeds)
    screen_ = Screens::Open("FullScreenAd", Screens::kFullScreenAd, [this](Node& screen) { Build(screen); });
  // The routine starts after a failure too, because it is `Play` that reports it.
  StartRoutine(Play(succeeds));
}

void LocalFullScreenAd::Build(Node& screen) {
  const AdTip& tip = NextAdTip();
  AddBackdrop(screen, "Backdrop", tip.background);
  Node& rays = AddDecoration(screen, "Rays", "ui/hud/rays", Centred({0, 110}, Vec2(1300))).GetNode();
  // One turn in 60 seconds is 6 degrees a second. It ends at the angle it began with, so the loop
  // shows no jump.
  tween::Value(rays, 0.0f, -360.0f, 60, [&rays](float degrees) { rays.SetLocalRotation(degrees); })
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever)
      .Unscaled();
  Node& picture = AddDecoration(screen, "Picture", tip.picture, Centred({0, 130}, {704, 512})).GetNode();
  tween::Scale(picture, 1.04f, 1.1f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, Loop::Yoyo).Unscaled();

  Node& card = AddImage(screen, "Card", "ui/panels/card", Centred({0, -245}, {1020, 230})).GetNode();
  Screens::Write(card, std::string(tip.headline), 64, Centred({0, 36}, {940, 80}));
  Screens::Write(card, std::string(tip.detail), 36, Centred({0, -34}, {940, 50}));
  AddAdBadge(screen, At(kTopLeft, {100, -80}, {96, 60}));

  // The bar and the star exist only for formats with a reward; `Play` must test for this before it
  // uses them.
  if (HasReward()) {
    rewardBar_ = Screens::AddBar(screen, At(kBottom, {-30, 52}, {640, 32}));
    rewardStar_ = AddDecoration(screen, "Reward", "ui/hud/big_star", At(kBottom, {320, 56}, Vec2(100))).GetNode();
  }

  // Below the corner, so that one tap too many does not land on the game's sound switches.
  close_ = AddButton(screen, "AdClose", "ui/buttons/close", At(kTopRight, {-120, -240}, Vec2(170)));
  close_->onClick.Connect(*this, [this] { Close(); });
  close_->GetNode().SetActive(false);
}

Routine LocalFullScreenAd::Play(bool succeeds) {
  // The wait lets `Show` return before the first signal, whether that is the failure or the
  // opening.
  co_await NextFrame();
  if (!succeeds) co_return onFailed.Emit("The ad could not be shown.");

  onOpened.Emit();
  onImpression.Emit();
  onPaid.Emit({kMicrosPerShow, "USD"});
  if (rewardBar_)
    tween::Field(*rewardBar_, rewardBar_->fillAmount, 1.0f, kSecondsToReward).SetEase(Ease::Linear).Unscaled();
  co_await UnscaledSeconds(kSecondsToClose);
  close_->GetNode().SetActive(true);

  if (HasReward()) {
    // The second before the close button counts towards the reward, so 5 - 1 = 4 seconds remain
    // and the wait ends as the bar fills.
    co_await UnscaledSeconds(kSecondsToReward - kSecondsToClose);
    tween::Scale(*rewardStar_, 1.3f, 0.4f).SetEase(Ease::OutBack).Unscaled();
    close_->face->Require<Image>().sprite = Sprite::Load("ui/buttons/confirm");
    onRewardEarned.Emit({"reward", 1});
  }
  // The button begins to beckon only when there is nothing left to wait for.
  tween::Scale(close_->GetNode(), 1.15f, 0.5f)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, Loop::Yoyo)
      .Unscaled();
}

void LocalFullScreenAd::Close() {
  // Stopping `Play` cancels a pending reward: an ad closed after 3 seconds emits `onClosed` but
  // not `onRewardEarned`.
  StopRoutines();
  Screens::Close(*screen_);
  onClosed.Emit();
}

void LocalFullScreenAd::Destroy() {
  isSpent_ = true;
  // There is no screen if the ad was never shown or its show failed. Unlike `Close`, this emits no
  // signal, and it also closes the ad's own node.
  if (screen_) Screens::Close(*screen_);
  Screens::Close(GetNode());
}

}  // namespace molarkit::platform
