/*
 * Resizes the screen through many shapes and measures how the game's canvas scales and how large
 * its corner buttons come out. A few steps follow each resize so that the layout has settled
 * before it is measured.
 */
#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/game_ui_test.h"

namespace molarkit {
namespace {

using GameCanvas = GameUiTest;

TEST_F(GameCanvas, FollowsTheRatioTableAndKeepsRoomForTheLayouts) {
  // The match depends on width over height: 0 at 1.33, 0.4 from 1.67 to 1.99, 0.6 from 2.06 to
  // 2.32 and 0.8 at 2.39.
  const std::pair<Vec2i, float> screens[] = {{{1024, 768}, 0},    {{1280, 768}, 0.4f}, {{1280, 720}, 0.4f},
                                             {{1430, 720}, 0.4f}, {{1480, 720}, 0.6f}, {{1670, 720}, 0.6f},
                                             {{1720, 720}, 0.8f}};
  for (const auto& [size, match] : screens) {
    SCOPED_TRACE(size.x);
    Screen::Resize(size);
    Step(5);
    EXPECT_EQ(Named("UIManager").Require<Canvas>().Match(), match);
    const Vec2 room = Named("UIManager").Require<RectTransform>().Size() / Canvas::kReferenceSize;
    EXPECT_GT(std::min(room.x, room.y), 0.97f);
  }
}

TEST_F(GameCanvas, KeepsTheCornerButtonsLargeEnoughForAFingerOnEveryShape) {
  // A button's disc is 100 of the 120 units of its drawing, and should be no less than a tenth of the screen's height.
  constexpr float kDisc = 100.0f / 120, kShortest = 0.1f;
  Named("LevelPanel").SetActive(true);
  for (const Vec2i size : {Vec2i(960, 720), Vec2i(1024, 768), Vec2i(1152, 720), Vec2i(1280, 720), Vec2i(1720, 720)}) {
    Screen::Resize(size);
    Step(5);
    for (const char* name : {"ShopButton", "MusicButton", "LevelBackButton"}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.x, size.y));
      const Rect world = Named(name).Require<RectTransform>().WorldBounds();
      const float height = std::abs(Overlay::WorldToScreen(world.Max()).y - Overlay::WorldToScreen(world.min).y);
      // On a screen 720 high the disc must measure at least 72 pixels, so the whole drawing needs
      // 86.4.
      EXPECT_GE(height * kDisc, kShortest * static_cast<float>(size.y));
    }
  }
}

}  // namespace
}  // namespace molarkit
