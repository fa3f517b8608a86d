#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/game_ui_test.h"

namespace molarkit {
namespace {

using GameCanvas = GameUiTest;

TEST_F(GameCanvas, FollowsTheRatioTableAndKeepsRoomForTheLayouts) {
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

}  // namespace
}  // namespace molarkit
