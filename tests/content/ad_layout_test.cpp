/*
 * Plays the real game on three screen shapes and looks for live buttons under the ads. Each round
 * is a fresh launch that walks from the clinic to the shop and back, then into a level and through
 * its end, because the buttons and the ad on show differ from place to place.
 */
#include "content/game.h"
#include "engine/ui/button.h"
#include "game/data/event_bus.h"
#include "game/ui/level_panel.h"
#include "support/ads_test.h"

namespace molarkit {
namespace {

class AdLayoutTest : public AdsTest {
 protected:
  static void ExpectNoButtonUnder(std::string_view ad) {
    // A failed ASSERT leaves only this helper, so the test goes on, but Shown(ad) is not
    // dereferenced when it is empty.
    ASSERT_TRUE(Shown(ad)) << ad;
    const Rect covered = Shown(ad)->Require<RectTransform>().WorldBounds();
    for (const Button* button : Scenes::Active().GetAllBelow<Button>()) {
      if (button->IsLive()) {
        EXPECT_FALSE(covered.Overlaps(button->GetRect().WorldBounds())) << ad << " covers " << button->Path();
      }
    }
  }
};

TEST_F(AdLayoutTest, TheBannerAndTheMrecCoverNoButtonOfTheClinicTheShopOrALevel) {
  for (const Vec2i size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(1680, 720)}) {
    SCOPED_TRACE(size.x);
    Relaunch(R"({"remoteConfig": {"adInterOnStart": false}})");
    Screen::Resize(size);
    content::StartGame();
    ASSERT_TRUE(FinishBoot());
    Play(3);
    ExpectNoButtonUnder("AdBanner");

    TapOn("ShopButton");
    Play(3);
    ExpectNoButtonUnder("AdBanner");
    TapOn("ShopBackButton");
    Play(3);

    PostEvent(*AdsManager::instance, EventID::StartLevel, static_cast<int>(LevelId::Lion));
    Play(12);
    ExpectNoButtonUnder("AdBanner");

    LevelPanel::instance->HideUiOnCompleteLevel();
    TapOn("AdClose");
    Play(1);
    for (const char* part : {"WellDone", "Card", "AdMrec", "AdBanner"}) {
      EXPECT_FALSE(FrameOf("NoticeCard").Overlaps(FrameOf(part))) << "the thanks for the ad cover " << part;
    }
    // The button becomes tappable at a moment that is not fixed, so the test waits for it before
    // it looks under the larger ad.
    ASSERT_TRUE(PlayUntil([] { return CanTap("NoThanksButton"); }));
    Play(1);
    ExpectNoButtonUnder("AdMrec");
    TapOn("NoThanksButton");
    Play(4);
    EXPECT_FALSE(Shown("AdMrec"));
  }
}

}  // namespace
}  // namespace molarkit
