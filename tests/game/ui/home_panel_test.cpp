/*
 * Taps the buttons of the home screen by name and checks which panels and dialogs open, what they
 * cover and which settings outlast a restart.
 */
#include "engine/ui/image.h"
#include "game/data/player_data.h"
#include "game/data/real_time_data.h"
#include "game/ui/dialog_manager.h"
#include "support/game_ui_test.h"

namespace molarkit {
namespace {

using HomePanelTest = GameUiTest;

TEST_F(HomePanelTest, TheSwitchesKeepTheirStateAcrossARestart) {
  TapOn("MusicButton");
  Restart();
  Launch();
  // The instance is read only after the relaunch, so that the checks look at the panel now in use.
  const HomePanel& home = *HomePanel::instance;
  EXPECT_EQ(home.musicImg->sprite, home.musicOffSp);
  EXPECT_EQ(home.soundImg->sprite, home.soundOnSp);
  TapOn("SoundButton");
  EXPECT_FALSE(PlayerData::SoundOn());
  EXPECT_EQ(home.soundImg->sprite, home.soundOffSp);
}

TEST_F(HomePanelTest, TheShopAndTheSmallPrintStayShutWhileAPatientIsFetched) {
  RealTimeData::ClickedAdCharacter = true;
  for (const char* button : {"PolicyButton", "TermsButton", "ShopButton"}) TapOn(button);
  // The flag is cleared before time passes, so a tap that had merely been put off would now open
  // its panel and be noticed.
  RealTimeData::ClickedAdCharacter = false;
  Play(2);
  for (const char* shut : {"PolicyCloseButton", "TermsCloseButton", "ShopPanel"}) EXPECT_FALSE(IsShown(shut)) << shut;
}

TEST_F(HomePanelTest, EveryDialogCoversTheScreenUntilItIsAnswered) {
  const auto answer = [this](std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      EXPECT_FALSE(CanTap("ShopButton")) << button;
      Play(0.5f);
      TapOn(button);
    }
    EXPECT_TRUE(CanTap("ShopButton"));
  };
  // Four stars lead on through a feedback and a thank-you dialog, whereas five stars end the chain
  // at once and bring up the review.
  for (const char* feedback : {"LaterButton", "SubmitButton"}) {
    DialogManager::instance->ShowRateDialog();
    answer({"FourStarsButton", feedback, "ThanksButton"});
  }
  TapOn("PolicyButton");
  answer({"PolicyCloseButton"});
  TapOn("TermsButton");
  answer({"TermsCloseButton"});
  DialogManager::instance->ShowRateDialog();
  answer({"FiveStarsButton"});
  EXPECT_TRUE(PlayUntil([] { return Scenes::Root().Find("ReviewClose") != nullptr; }, 5));
}

}  // namespace
}  // namespace molarkit
