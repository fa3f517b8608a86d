/*
 * Plays the theme and character choosers by tapping named nodes, then compares the buttons on
 * offer, the order of the cells, the star balance and the saved choice. The shop and the row on
 * the home screen show the same themes, so several tests change a theme or the balance in one
 * place and look at the other. The shop has to be opened, and its veil gone, before its cells can
 * be tapped.
 */
#include "engine/animation/skeleton.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "game/data/object_pool.h"
#include "game/data/player_data.h"
#include "game/ui/shop/theme_model.h"
#include "support/game_ui_test.h"

namespace molarkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public GameUiTest {
 protected:
  static ThemeModel& Ocean() { return *ThemeModel::All().at(1); }

  /// Which of a chooser's three buttons are shown.
  static std::vector<std::string> Offered(const std::string& chooser) {
    std::vector<std::string> offers;
    for (const std::string offer : {"Ad", "Star", "Pick"}) {
      if (IsShown(chooser + offer + "Button")) offers.push_back(offer);
    }
    return offers;
  }

  static std::vector<std::string> CellsOf(std::string_view shelf) {
    std::vector<std::string> names;
    // A cell is named after its shelf, a dot and its own name, so one more character than the
    // shelf's name is cut: "ShopThemes.candy" gives "candy".
    for (const Node* cell : Named(shelf).Children()) names.push_back(cell->name.substr(shelf.size() + 1));
    return names;
  }

  void OpenShop() {
    TapOn("ShopButton");
    WaitForVeil();
  }
  void OpenRow() {
    TapOn("ThemeRowButton");
    Play(0.6f);
  }
};

TEST_F(ShopTest, AThemeIsBoughtWithExactlyItsPriceAndStaysPicked) {
  PlayerData::SetStarAmount(Ocean().starPrice);
  OpenShop();
  TapOn("ShopThemes.candy");
  EXPECT_THAT(Offered("ShopTheme"), ElementsAre("Ad"));
  TapOn("ShopThemes.ocean");
  TapOn("ShopThemeStarButton");
  EXPECT_THAT(Offered("ShopTheme"), IsEmpty());
  TapOn("ShopThemes.meadow");
  EXPECT_THAT(Offered("ShopTheme"), ElementsAre("Pick"));

  // From here on the balance, the purchase and the pick can come only from what was saved.
  Restart();
  Launch();
  EXPECT_EQ(PlayerData::StarAmount(), 0);
  EXPECT_EQ(ThemeModel::PickedTheme(), &Ocean());
  OpenShop();
  EXPECT_THAT(CellsOf("ShopThemes"), ElementsAre("candy", "space", "meadow", "ocean"));
  EXPECT_THAT(CellsOf("HomeThemes"), ElementsAre("space", "candy", "ocean", "meadow"));
}

TEST_F(ShopTest, TheHomeRowFollowsStarsAndPurchasesMadeElsewhere) {
  OpenRow();
  TapOn("HomeThemes.ocean");
  EXPECT_THAT(Offered("HomeTheme"), ElementsAre("Ad"));
  // The row stays open with ocean selected, so the offer has to change from the ad to the stars
  // without another tap.
  PlayerData::SetStarAmount(50);
  EXPECT_THAT(Offered("HomeTheme"), ElementsAre("Star"));

  OpenShop();
  TapOn("ShopThemeStarButton");
  TapOn("ShopBackButton");
  WaitForVeil();
  EXPECT_THAT(Offered("HomeTheme"), IsEmpty());

  TapOn("HomeThemes.meadow");
  TapOn("HomeThemePickButton");
  TapOn("HomeThemes.candy");
  TapOn("HomeThemeStarButton");
  // The purchase in the shop and the one in the row cost 9 and 15 stars together, which leaves 26.
  EXPECT_EQ(PlayerData::StarAmount(), 50 - 9 - 15);
  EXPECT_THAT(SentEvents(), ElementsAre("picked_theme", "unlock_theme_star"));
}

TEST_F(ShopTest, AThemeIsNeverPaidForTwice) {
  PlayerData::SetStarAmount(50);
  OpenRow();
  TapOn("HomeThemes.ocean");
  // Unlocks the theme behind the row's back. The tap on the star button must then pick ocean and
  // leave the 50 stars alone.
  Ocean().SetUnlocked(true);
  TapOn("HomeThemeStarButton");
  EXPECT_EQ(PlayerData::StarAmount(), 50);
  EXPECT_TRUE(Ocean().Picked());
}

TEST_F(ShopTest, OnlyAnAdWatchedToItsEndUnlocksAndItUnlocksTheThemeItWasStartedFor) {
  StartAds();
  OpenShop();
  TapOn("ShopThemeAdButton");
  WatchAd(2);
  EXPECT_FALSE(Ocean().Unlocked());

  ASSERT_TRUE(PlayUntil(AdsManager::RewardIsReady));
  TapOn("ShopThemeAdButton");
  // Emits the click directly instead of tapping, which moves the selection to space after the ad
  // was started for ocean. The reward must still go to ocean.
  Named("ShopThemes.space").Require<Button>().onClick.Emit();
  WatchAd(6);
  EXPECT_TRUE(Ocean().Unlocked() && Ocean().Picked());
  EXPECT_THAT(Offered("ShopTheme"), ElementsAre("Ad")) << "the selected theme is still locked";
}

TEST_F(ShopTest, ATappedPatientCheersAndASecondTabPressWaitsForTheSlide) {
  OpenShop();
  TapOn("CharacterTab");
  // Pressed while the first slide is still under way, so it must not bring the themes back: a
  // second later ocean still can't be tapped.
  TapOn("ThemeTab");
  Play(1);
  EXPECT_FALSE(CanTap("ShopThemes.ocean"));

  TapOn("ShopCharacters.Shiba");
  const auto& preview = Named("ShibaPreview").Require<Skeleton>();
  EXPECT_TRUE(preview.IsLive() && preview.IsCurrent("Shop_Cheer"));
  EXPECT_FALSE(IsShown("BunnyPreview"));
  EXPECT_TRUE(PlayUntil([&] { return preview.IsCurrent("Shop_Idle"); }, 5));
}

TEST_F(ShopTest, ItReopensOnItsThemesAfterALevelHasEmptiedThePool) {
  OpenShop();
  TapOn("CharacterTab");
  TapOn("ShopBackButton");
  WaitForVeil();
  ObjectPool::Instance->ReleaseAll();
  EXPECT_EQ(CellsOf("HomeThemes").size(), 4u);

  // The shop was left on the characters and has to come back on the themes, with each cell usable
  // again after the pool was emptied.
  OpenShop();
  EXPECT_FALSE(IsShown("CharacterPage"));
  for (const std::string& theme : CellsOf("ShopThemes")) EXPECT_TRUE(CanTap("ShopThemes." + theme)) << theme;
  EXPECT_EQ(Named("ShopThemes").Find("SelectionFrame")->Parent()->name, "ShopThemes.ocean");
}

TEST_F(ShopTest, TheCurrentThemeIsReadFromANameOrANumber) {
  EXPECT_EQ(ThemeModel::GetCurrentThemeId(), 0);
  EXPECT_EQ(Preferences::GetString("THEME_PICKED"), "meadow");
  // A saved number is one higher than the id, so "4" gives 3. A name that no theme has falls back
  // to 0, the id of meadow.
  for (const auto& [saved, id] : {std::pair("candy", 2), {"4", 3}, {"gone", 0}}) {
    Preferences::SetString("THEME_PICKED", saved);
    EXPECT_EQ(ThemeModel::GetCurrentThemeId(), id) << saved;
  }
}

}  // namespace
}  // namespace molarkit
