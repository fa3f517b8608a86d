/*
 * Drives the level panel's task bar, clock, result and way out directly through hud_. StartLevel()
 * puts the panel to use, WinWith() sets the time left and ends the level, and the result then
 * either returns by itself or is left by its button. Stars and the play count are kept in
 * PlayerData, so they add up over the rounds of a test.
 */
#include "engine/animation/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/player_data.h"
#include "game/data/real_time_data.h"
#include "game/ui/end_game_panel.h"
#include "support/game_ui_test.h"

namespace molarkit {
namespace {

using testing::Contains;

class LevelPanelTest : public GameUiTest {
 protected:
  LevelPanelTest() { StartLevel(); }

  void StartLevel() {
    hud_->GetNode().SetActive(true);
    hud_->ActiveGame();
    Step();
  }

  void WinWith(int secondsLeft) {
    RealTimeData::CompleteLevelTime = secondsLeft;
    hud_->HideUiOnCompleteLevel();
    // ASSERT_TRUE leaves only this function, so a caller goes on even if the result did not
    // appear.
    ASSERT_TRUE(PlayUntil([] { return IsShown("EndGamePanel"); }, 4.1f));
  }

  const Sprite* icon_ = Sprite::Load("ui/hud/star");
};

TEST_F(LevelPanelTest, TheBarFollowsItsTaskAndSparklesOnlyWhenFull) {
  const auto& sparks = hud_->completeProcessPs->Require<ParticleSystem>();
  hud_->UpdateTask(1);
  EXPECT_EQ(TimesLogged("may be maxValue is 0"), 1);

  hud_->ReloadTask(icon_, 10);
  hud_->UpdateTask(5);
  // Starting the move to 0.6 completes the one to 5 / 10 at once, and no frame has passed yet for
  // the new one.
  hud_->UpdateTask(6);
  EXPECT_EQ(hud_->TaskFill(), 0.5f) << "the earlier move is completed";
  EXPECT_FALSE(sparks.IsPlaying());
  hud_->UpdateTask(10);
  EXPECT_TRUE(sparks.IsPlaying());

  hud_->ClearTask();
  Play(0.6f);
  EXPECT_EQ(hud_->TaskFill(), 0);
  EXPECT_EQ(hud_->TaskIcon(), nullptr);
}

TEST_F(LevelPanelTest, ATaskThatFollowsAtOnceKeepsItsIconAtFullSize) {
  hud_->ReloadTask(icon_, 1);
  Play(0.1f);
  // The icon is cleared while it may still be appearing, and replaced before the clearing has run
  // its course; nothing left over from either may act on the new icon.
  hud_->ClearTask();
  hud_->ReloadTask(icon_, 1);
  Play(3);
  EXPECT_EQ(hud_->TaskIcon(), icon_);
  EXPECT_EQ(hud_->currentTaskImg->GetNode().LocalScale(), Vec2(1));
}

TEST_F(LevelPanelTest, OneClockRunsHoweverOftenItIsStartedAndEndsAtZero) {
  hud_->StartTimer();
  hud_->StartTimer();
  Play(3.2f);
  hud_->StopTimer();
  Play(2);
  // Three whole seconds are gone from 300; two clocks would have taken off six and shown 294.
  EXPECT_EQ(hud_->timePlayTxt->Text(), "297s");

  RealTimeData::CompleteLevelTime = 61;
  hud_->StartTimer();
  Play(65);
  EXPECT_EQ(hud_->timePlayTxt->Text(), "0s");
  EXPECT_THAT(SentEvents(), Contains("x_playtime_1min").Times(1));
}

TEST_F(LevelPanelTest, TheTimeLeftColoursTheDialAndGivesTheStars) {
  const std::tuple<int, const Sprite*, int> cases[] = {{60, hud_->clockGreen, 3},
                                                       {59, hud_->clockYellow, 2},
                                                       {30, hud_->clockYellow, 2},
                                                       {29, hud_->clockOrange, 1},
                                                       {0, hud_->clockOrange, 1}};
  const EndGamePanel& result = *hud_->endGamePanel;
  int total = 0;
  for (const auto& [seconds, dial, stars] : cases) {
    SCOPED_TRACE(seconds);
    StartLevel();
    WinWith(seconds);
    hud_->SetUpClockColor();
    EXPECT_EQ(hud_->clockColor->sprite, dial);
    EXPECT_EQ(std::ranges::count_if(result.starTf->Children(), &Node::IsActive), stars);
    // The amount grows over the rounds: 3, 5, 7, 8, 9.
    EXPECT_EQ(PlayerData::StarAmount(), total += stars);
    EXPECT_EQ(result.fill->IsActive(), seconds > 0);
    ASSERT_TRUE(PlayUntil([] { return !RealTimeData::IsShowingEndGamePanel; }, 11)) << "it returns by itself";
  }
}

TEST_F(LevelPanelTest, LeavingTheResultByItsButtonCancelsTheAutomaticReturn) {
  WinWith(300);
  EXPECT_FALSE(IsShown("NoThanksButton"));
  Play(8.6f);
  TapOn("NoThanksButton");
  // Long enough for the automatic return to come due; were it still pending, it would add a second
  // BlurOut to the log.
  Play(10);
  EXPECT_FALSE(IsShown("EndGamePanel"));
  EXPECT_EQ(TimesLogged("BlurOut"), 1);
  EXPECT_EQ(PlayerData::StarAmount(), 3);
  EXPECT_THAT(SentEvents(), testing::IsSupersetOf({"x_play_win", "x_star", "x_play_count_1"}));
}

TEST_F(LevelPanelTest, TheResultWaitsUnderItsAdAndTakesItsRectangleAlong) {
  StartAds();
  WinWith(300);
  // Twenty seconds are longer than the 11 within which an unattended result returns, so its
  // countdown must not run on under the ad.
  WatchAd(20);
  EXPECT_TRUE(IsShown("EndGamePanel") && AdsManager::IsShowMrecRequest());
  TapOn("NoThanksButton");
  WaitForVeil();
  EXPECT_FALSE(AdsManager::IsShowMrecRequest());
}

TEST_F(LevelPanelTest, AnAbandonedLevelIsLeftOnceAndCannotFinish) {
  int leaves = 0;
  hud_->onLeave.Connect(*this, [&] { ++leaves; });
  hud_->StartTimer();
  PlayerData::SetPlayLevelCount(20);
  TapOn("LevelBackButton");
  // A second Back() and a late finish arrive when the level is already being left, and both must
  // have no effect.
  hud_->Back();
  hud_->HideUiOnCompleteLevel();
  Play(6);

  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(IsShown("LevelPanel") || IsShown("EndGamePanel") || IsShown("Veil"));
  EXPECT_EQ(PlayerData::StarAmount(), 0);
  EXPECT_EQ(PlayerData::PlayLevelCount(), 21);
  EXPECT_THAT(SentEvents(), Contains("x_screen_backhome").Times(1));
  EXPECT_THAT(SentEvents(), Contains("x_play_count_21").Times(0)) << "only the first twenty levels are counted out";

  // A new start has to make leaving possible again, although the previous level ignored its second
  // Back().
  StartLevel();
  TapOn("LevelBackButton");
  EXPECT_EQ(leaves, 2);
}

}  // namespace
}  // namespace molarkit
