/*
 * Rewards a won level and leads the player home. OnEnable starts two timed ways out, banks and
 * shows the stars, and then brings up the ads. A tap on the button and the timer meet in AddStar,
 * which closes off the other way and goes through Back to GoHome.
 */
#include "game/ui/end_game_panel.h"

#include "base/ads/ads_manager.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/clinic/dentist_home.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/data/real_time_data.h"
#include "game/ui/click.h"
#include "game/ui/level_exit.h"

namespace molarkit {
namespace {

constexpr float kAppearSeconds = 0.3f;
/// The time bar is full with this much left.
constexpr float kBarSeconds = 150;
constexpr int kRewardPerStar = 5;
constexpr float kEarliestReveal = 3, kLatestReveal = 6;
// Longer than kLatestReveal, so the button is there for about three seconds or more before the
// panel leaves by itself.
constexpr float kReturnDelay = 9;
/// Lifts the rectangle ad over the banner.
constexpr Vec2i kMrecOffset{0, 65};

}  // namespace

void EndGamePanel::OnCreate() {
  // Saved before Appear sets the alpha to 0, so that later openings fade to the same value.
  backdropOpacity_ = bg->color.a;
  noThanksBtn->onClick.Connect(*this, [this] {
    PlayClick();
    AddStar(originalStar_);
  });
}

void EndGamePanel::OnEnable() {
  // The ways out come first: whatever fails below, the player is not left on this screen.
  activeNoThanksCo_ = StartRoutine(RevealNoThanks());
  autoBackCor_ = StartRoutine(ReturnByItself());

  // Comes before LogLevelWon, which needs originalStar_.
  AwardStars();
  ShowTimeLeft();
  Appear();
  LogLevelWon(originalStar_);

  AdsManager::ShowMrec(BannerPos::BottomCenter, kMrecOffset);
  const GameConfig* config = DataManager::GameConfig();
  AdsManager::ShowInterstitial({}, "OnComplete", "default", config && config->adInterOnComplete);
}

void EndGamePanel::AwardStars() {
  originalStar_ = StarsFor(RealTimeData::CompleteLevelTime);
  PlayerData::SetStarAmount(SaturatingAdd(PlayerData::StarAmount(), originalStar_));
  // Two stars light children 0 and 1.
  for (int i = 0; i < starTf->ChildCount(); ++i) starTf->Child(i).SetActive(i < originalStar_);
  rewardTxt->SetText(fmt::format("Watch +{0}", kRewardPerStar * originalStar_));
  curStarTxt->SetText(std::to_string(PlayerData::StarAmount()));
}

void EndGamePanel::ShowTimeLeft() {
  const int seconds = RealTimeData::CompleteLevelTime;
  finishTimeTxt->SetText(fmt::format("{}.00", seconds));
  // 75 seconds left fill half the bar.
  process->fillAmount = static_cast<float>(seconds) / kBarSeconds;
  fill->SetActive(seconds > 0);
}

void EndGamePanel::Appear() {
  bg->color.a = 0;
  tween::Fade(*bg, backdropOpacity_, kAppearSeconds);
  tween::Scale(wellDone->SetLocalScale(0), 1, kAppearSeconds);
}

Routine EndGamePanel::RevealNoThanks() {
  noThanksBtn->GetNode().SetActive(false);
  co_await Seconds(Random::Real(kEarliestReveal, kLatestReveal));
  noThanksBtn->GetNode().SetActive(true);
  // AddStar switches this off on the way out, so a later opening has to restore it.
  noThanksBtn->interactable = true;
}

Routine EndGamePanel::ReturnByItself() {
  co_await Seconds(kReturnDelay);
  AddStar(originalStar_);
}

// The stars were banked in AwardStars, so nothing is added here.
void EndGamePanel::AddStar(int /*starAmount*/) {
  autoBackCor_.Stop();
  noThanksBtn->interactable = false;
  Back();
}

void EndGamePanel::Back() {
  // Otherwise the button could still appear after it is hidden.
  activeNoThanksCo_.Stop();
  const auto hide = [this] {
    AdsManager::HideMrec();
    noThanksBtn->GetNode().SetActive(false);
    GetNode().SetActive(false);
  };
  // The second callback captures nothing, so it doesn't rely on the panel still being there.
  GoHome(WhileAlive(*this, hide), [] {
    RealTimeData::IsShowingEndGamePanel = false;
    AdsManager::HideMrec();  // One that was still loading may have come up meanwhile.
    if (DentistHome::instance) DentistHome::instance->CheckCompleteDental();
  });
}

}  // namespace molarkit
