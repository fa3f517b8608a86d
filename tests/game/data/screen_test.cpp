/*
 * Checks how the interface adapts to the screen: canvas scaling by proportions, margins around a
 * notch, hiding, refitting and pointer tests. Each test builds a small tree under one canvas,
 * changes the screen, a toggle or a text, and reads the result. Where a step comes before the
 * check, the component reacts on a later frame. Where there is none, it has to react at once.
 */
#include "engine/core/screen.h"

#include "base/content_fitter_refresh.h"
#include "base/safe_area.h"
#include "engine/ui/build.h"
#include "game/data/hide_ui.h"
#include "game/data/screen_utils.h"
#include "game/data/util.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

class ScreenTest : public EngineTest {
 protected:
  Canvas& canvas_ = ui::MakeCanvas(Scene().AddChild("Canvas"));
  Node& root_ = canvas_.GetNode();
};

TEST_F(ScreenTest, TheScreensProportionsChooseTheMatchAndTheBand) {
  auto& watcher = root_.Add<ScreenUtils>();
  float contentScale = 0;
  for (auto* band : {&watcher.is129, &watcher.is159, &watcher.is189, &watcher.is219}) {
    // All four bands write to one variable, so it holds the scale of the band announced last.
    band->Connect(*this, [&](float scale) { contentScale = scale; });
  }
  // Match and band change at different proportions: 2520 by 1080 is 2.33 and 2400 by 900 is 2.67,
  // which share the scale 0.9 but not the match. Portrait 720 by 1280 gets the same values as 1280
  // by 720.
  const struct {
    Vec2i screen;
    float match, contentScale;
  } cases[] = {{{1280, 720}, 0.4f, 1},    {{1024, 768}, 0, 1.12f},     {{1440, 1000}, 0, 1},
               {{1790, 1000}, 0.4f, 1},   {{2070, 1000}, 0.6f, 0.95f}, {{2520, 1080}, 0.6f, 0.9f},
               {{2400, 900}, 0.8f, 0.9f}, {{720, 1280}, 0.4f, 1}};
  for (const auto& each : cases) {
    Screen::Resize(each.screen);
    Step(3);
    EXPECT_EQ(canvas_.Match(), each.match) << each.screen.x;
    EXPECT_EQ(contentScale, each.contentScale) << each.screen.x;
  }
  EXPECT_EQ(ScreenUtils::currentOrientation, ScreenOrientation::Portrait);
  EXPECT_EQ(ScreenUtils::uiScreenRect.ratio, Vec2(9, 16));
}

TEST_F(ScreenTest, APanelKeepsAFixedMarginFromANotchAndFollowsOnlyResizes) {
  Node& panel = ui::AddBox(root_, "Panel");
  panel.Add<SafeArea>();
  const auto& rect = panel.Require<RectTransform>();
  // The area leaves out a tenth on each side: 128 of 1280 and 72 of 720. SafeArea turns the left
  // tenth into a fixed 0.035 and ignores the right one, while T_NotchCheck below keeps the exact
  // 0.1.
  Screen::SetSafeArea({{128, 72}, {1152, 648}});
  Step();
  EXPECT_EQ(rect.AnchorMin(), Vec2(0.035f, 0.1f));
  EXPECT_EQ(rect.AnchorMax(), Vec2(1));

  Node& exact = ui::AddBox(root_, "Exact");
  exact.Add<T_NotchCheck>();
  EXPECT_EQ(exact.Require<RectTransform>().AnchorMin(), Vec2(0.1f));

  // The area changes but the screen size does not, so the panel stays as it was.
  Screen::SetSafeArea({{0, 0}, {1000, 720}});
  Step();
  EXPECT_EQ(rect.AnchorMax(), Vec2(1));
  Screen::Resize({1400, 720});
  Screen::SetSafeArea({{0, 0}, {1000, 720}});
  Step();
  EXPECT_EQ(rect.AnchorMin(), Vec2(0));
  // The exact edge would be 1000 / 1400 = 0.71, but the margin is again a fixed one, 0.025.
  EXPECT_EQ(rect.AnchorMax(), Vec2(0.975f, 1));
}

TEST_F(ScreenTest, TheHideToggleHidesListenersAlsoThoseThatComeLater) {
  Toggle& toggle = ui::AddBox(root_, "Toggle").Add<Toggle>();
  root_.Add<HideUIManager>().toggle = toggle;
  Node &early = ui::AddBox(root_, "Early"), &late = ui::AddBox(root_, "Late"), &logo = ui::AddBox(root_, "Logo");
  // The null entry must be skipped when the list is hidden or shown.
  early.Add<HideUIListener>().gameObjects = {logo, nullptr};
  Step();

  toggle.SetOn(true);
  // Added while the toggle is already on, so it has to take over that state without waiting for a
  // change.
  late.Add<HideUIListener>();
  EXPECT_FALSE(logo.IsActive());
  EXPECT_EQ(late.Require<CanvasGroup>().alpha, 0);
  toggle.SetOn(false);
  EXPECT_TRUE(logo.IsActive());
  EXPECT_EQ(early.Require<CanvasGroup>().alpha, 1);
}

TEST_F(ScreenTest, APanelFitsItsNewTextAtOnce) {
  Node& row = ui::AddGroup(root_, "Row", LayoutGroup::Direction::Row, 0);
  Label& label = ui::AddLabel(row, "Text", "a", {}, {}, ui::Centred());
  label.GetNode().Add<ContentSizeFitter>();
  row.Add<ContentFitterLabelRefresh>().contentText = label;
  Step();
  const float before = row.Require<RectTransform>().Size().x;
  label.SetText("a much longer text");
  // No step lies between the new text and this check, so the layout cannot have waited for the
  // next frame.
  EXPECT_GT(row.Require<RectTransform>().Size().x, before);
}

TEST_F(ScreenTest, KnowsWhenThePointerIsOverTheUi) {
  ui::AddBox(root_, "Button", ui::Centred({0, 0}, {200, 200})).Add<Button>();
  Step();
  Tap({640, 360});
  EXPECT_TRUE(UI_Util::IsPointerOverUIElement());
  Tap({20, 20});
  EXPECT_FALSE(UI_Util::IsPointerOverUIElement());
}

TEST_F(ScreenTest, FindsTheLocalPositionThatPutsAChildOnATarget) {
  // Moved, scaled and turned, so that local and world positions differ and a mix-up of the two
  // would show.
  Node& tray = Scene().AddChild("Tray").SetLocalPosition(Vec3(4, 1, 2)).SetLocalScale(2).SetLocalRotation(90);
  Node& tooth = tray.AddChild("Tooth", {1, 1});
  Node& centre = tooth.AddChild("Centre", {0, 0.5f});
  Node& slot = Scene().AddChild("Slot").SetLocalPosition(Vec3(-3, 2, -1));
  tooth.SetLocalPosition(Util::GetLocalMoveToChildSourceSamePosTargetParent(tooth, centre, slot));
  EXPECT_LT(Distance(centre.Position(), slot.Position()), 1e-5f);
  // The tooth ends up with the slot's z of -1, whatever the tray's own depth.
  EXPECT_EQ(tooth.Z(), -1);
}

}  // namespace
}  // namespace molarkit
