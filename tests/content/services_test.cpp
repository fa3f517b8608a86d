/*
 * Puts the game's service objects into a bare scene and uses them as the game and a developer
 * would. The first test looks things up in the filled asset tables. The others tap on the version
 * label and on the buttons of the debug panel, then read DebugMode and the player's data, which
 * must agree with what the panel shows. Restart stands for a new launch and separates what lasts
 * from what ends with the run.
 */
#include "content/services.h"

#include "content/boot/boot.h"
#include "content/developer_tools.h"
#include "engine/draw/sprite.h"
#include "engine/ui/build.h"
#include "game/data/data_manager.h"
#include "game/data/debug_mode.h"
#include "game/data/game_sprites.h"
#include "game/data/sound_manager.h"
#include "support/services_test.h"

namespace molarkit {
namespace {

using ServiceObjectsTest = ServicesTest;

// A name that is not among the baked assets throws while the tables are filled.
TEST_F(ServiceObjectsTest, EveryAssetOfTheTablesExists) {
  content::AddMainServices(Scene());
  GameSprites& sprites = *GameSprites::Instance;
  EXPECT_EQ(SoundManager::Instance->musicPair.size(), 5u);
  EXPECT_EQ(SoundManager::Instance->soundPair.size(), 33u);
  EXPECT_EQ(sprites.GetItemSprite(ItemType::XRay)->Name(), "XRay");
  // None and a theme number past the last one give null instead of throwing.
  EXPECT_EQ(sprites.GetItemSprite(ItemType::None), nullptr);
  EXPECT_EQ(sprites.GetPatientIcon(LevelId::GauTruc)->Path(), "patients/lobby/gautruc/icon");
  EXPECT_EQ(sprites.GetThemeIcon(3)->Path(), "themes/space/icon");
  EXPECT_EQ(sprites.GetThemeIcon(4), nullptr);
  for (int tooth = 1; tooth <= 12; ++tooth) {
    // Names are padded to two digits, so tooth 3 is looked up as "t_03".
    const std::string name = fmt::format("t_{:02}", tooth);
    EXPECT_EQ(sprites.Get(name).rangNut->Path(), "tooth/toothB/" + name);
    EXPECT_EQ(sprites.Get(name).rangHong->Path(), "tooth/toothC/" + name);
  }
  // An unknown tooth name falls back to the first entry, so callers get a usable one.
  EXPECT_EQ(sprites.Get("tusk").toothName, "t_01");
}

TEST_F(ServiceObjectsTest, TapsOnTheVersionLabelSwitchDeveloperModeAndItsPanel) {
  content::AddAdsResources();
  content::AddBootServices(Scene());
  Node& label =
      content::AddVersionLabel(ui::MakeCanvas(Scene().AddChild("Canvas")).GetNode(), ui::Centred({0, 0}, {300, 60}));
  Step(2);
  const Node& panel = DebugMode::instance->GetNode().Child(0);
  const auto tap = [&](const Node& node) { Tap(Overlay::WorldToScreen(node.Position())); };
  EXPECT_THAT(label.Require<Label>().Text(), testing::MatchesRegex(R"(VERSION [0-9.]+ \[1\])"));

  // This stops one tap short of kUnlockTaps, and nothing may have changed by then.
  for (int i = 1; i < DebugMode::kUnlockTaps; ++i) tap(label);
  EXPECT_FALSE(DebugMode::IsOn() || panel.IsActive());
  tap(label);
  EXPECT_TRUE(DebugMode::IsOn() && panel.IsActive());

  tap(*panel.Find("Unlock all"));
  // The panel is active but still folded, so a tap where the button lies must give nothing until
  // ShowHide has opened it.
  EXPECT_EQ(DataManager::UserData()->totalHardCurrency(), 0);
  tap(*panel.Find("ShowHide"));
  tap(*panel.Find("Unlock all"));
  EXPECT_EQ(DataManager::UserData()->totalHardCurrency(), 1000);

  // A single tap is enough to switch the mode off. The count returns to 0, so the next unlocking
  // takes the full number of taps again.
  tap(label);
  EXPECT_FALSE(DebugMode::IsOn() || panel.IsActive());
  EXPECT_EQ(DebugMode::Count(), 0);

  label.Destroy();
  Step();
  RunToEnd(DataManager::DOLoad());  // The label that is gone must not hear of it.
}

TEST_F(ServiceObjectsTest, DeveloperModeOutlastsTheRunAndAResetOfTheDataUntilTheNextLaunch) {
  // The reference belongs to the scene of this launch and must not be used after the next one.
  const auto launch = [&]() -> const Node& {
    Restart();
    content::AddAdsResources();
    content::AddBootServices(Scene());
    Step();
    return DebugMode::instance->GetNode().Child(0);
  };
  const auto tap = [&](const Node& node) { Tap(Overlay::WorldToScreen(node.Position())); };
  DebugMode::SetIsOn(true);
  const Node& panel = launch();
  EXPECT_TRUE(panel.IsActive());

  tap(*panel.Find("ShowHide"));
  tap(*panel.Find("Reset data"));
  EXPECT_EQ(TimesLogged("ResetData DONE!"), 1);
  EXPECT_TRUE(DebugMode::IsOn() && panel.IsActive());
  // launch() has to stand on the left: it restarts the game before IsOn is asked, and both then
  // answer for the new run.
  EXPECT_FALSE(launch().IsActive() || DebugMode::IsOn());
}

}  // namespace
}  // namespace molarkit
