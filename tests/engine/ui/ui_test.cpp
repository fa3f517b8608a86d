/*
 * Drives widgets with simulated touches and window sizes on a canvas laid out for 1600 by 900
 * units. Expected values use two scales: layout is in canvas units, while touches and OnScreen are
 * in pixels counted from the bottom left. Tests step a frame after changing the window or a group,
 * so that layout has run before they measure.
 */
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/build.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

using namespace ui;

constexpr const char* kFace = "ui/buttons/back";

MATCHER_P(IsNear, expected, "") { return Distance(arg, expected) < 0.01f; }

class UiTest : public EngineTest {
 protected:
  static Vec2 OnScreen(const Node& node) { return Overlay::WorldToScreen(node.Position()); }

  Button& AddCountedButton(Node& parent, const Placement& placement) {
    Button& button = AddButton(parent, "Button", kFace, placement);
    button.onClick.Connect(*this, [this] { ++clicks_; });
    return button;
  }

  Node& canvas_ = MakeCanvas(Scene().AddChild("Canvas")).GetNode();
  int clicks_ = 0;
};

TEST_F(UiTest, TheMatchSaysWhichSideOfTheCanvasKeepsItsLength) {
  Screen::Resize({1024, 768});
  Step();
  // The height of 900 is kept by default, so the width is 900 x 1024 / 768 = 1200. With match 0
  // the width of 1600 is kept and the height becomes 1200.
  EXPECT_THAT(canvas_.Require<RectTransform>().Size(), IsNear(Vec2(1200, 900)));
  canvas_.Require<Canvas>().SetMatch(0);
  EXPECT_THAT(canvas_.Require<RectTransform>().Size(), IsNear(Vec2(1600, 1200)));
  EXPECT_THAT(OnScreen(AddBox(canvas_, "Corner", At(kTopRight, {0, 0}))), IsNear(Vec2(1024, 768)));
}

TEST_F(UiTest, AMovedNodeKeepsItsDistanceFromItsAnchorThroughAResize) {
  Node& badge = AddBox(AddBox(canvas_, "Margin", Stretched(50)), "Badge", At(kTopRight, {-100, -100}));
  // The tween moves the node itself, so the rectangle has to take over the shift or the next
  // layout would undo it.
  tween::LocalMoveX(badge, badge.LocalPosition().x - 50, 0.1f);
  Play(0.2f);
  Screen::Resize({2100, 900});
  Step();
  // The canvas is now 2100 by 900, one pixel per unit. Margin and offset make 150 from the top and
  // right, and the tween adds 50 on the right: 2100 - 200 and 900 - 150.
  EXPECT_THAT(OnScreen(badge), IsNear(Vec2(1900, 750)));
}

TEST_F(UiTest, OffsetsSurviveNewAnchors) {
  auto& rect = AddBox(canvas_, "Panel").Require<RectTransform>();
  rect.SetOffsets({10, 20}, {-30, -40});
  rect.SetAnchors({0, 0.5f}, {1, 1});
  EXPECT_THAT(rect.OffsetMin(), IsNear(Vec2(10, 20)));
  // The new anchors span 1600 by 450, less 10 + 30 across and 20 + 40 down.
  EXPECT_THAT(rect.Size(), IsNear(Vec2(1560, 390)));
}

TEST_F(UiTest, AButtonIsSquashedAndClicksOnlyWhenReleasedOverIt) {
  Button& button = AddCountedButton(canvas_, Centred());
  const Vec2 edge = OnScreen(button.GetNode()) + Vec2(0, 46);
  Press(edge);
  Play(0.2f);
  EXPECT_LT(button.face->LocalScale().y, 0.9f);
  Release();
  EXPECT_EQ(clicks_, 1);

  Press(edge);
  MoveTo(edge + Vec2(0, 10));
  Release();
  button.interactable = false;
  Tap(edge);
  Play(1);
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(button.face->LocalScale(), Vec2(1));
}

TEST_F(UiTest, WhatLiesInFrontBlocksUnlessItLetsTouchesThrough) {
  const Vec2 point = OnScreen(AddCountedButton(canvas_, Centred()).GetNode());
  Node& cover = AddBox(canvas_, "Cover");
  // Fully transparent, yet it still takes touches.
  Image& image = AddBackdrop(cover, "Clear", Color().WithAlpha(0));
  const auto tapGetsThrough = [&] {
    clicks_ = 0;
    Tap(point);
    return clicks_ == 1;
  };
  EXPECT_FALSE(tapGetsThrough());

  cover.SetLocalScale(0);
  EXPECT_TRUE(tapGetsThrough());
  cover.SetLocalScale(1).Add<CanvasGroup>().blocksTouches = false;
  EXPECT_TRUE(tapGetsThrough());
  // The group blocks again, so the image's own flag has to let the tap through.
  cover.Require<CanvasGroup>().blocksTouches = true;
  image.blocksTouches = false;
  EXPECT_TRUE(tapGetsThrough());
  // The way is clear now, but a group further up switches the button itself off.
  canvas_.Add<CanvasGroup>().interactable = false;
  EXPECT_FALSE(tapGetsThrough());
}

TEST_F(UiTest, AWidgetWhoseRectangleHasGoneSaysSoInsteadOfUsingIt) {
  Image& image = AddImage(canvas_, "Image", kFace);
  // Removes the rectangle while the image lives on; GetRect must then throw rather than return a
  // reference to a dead component.
  World::Get().Doom(image.GetRect());
  Step();
  EXPECT_THROW(image.GetRect(), std::logic_error);
}

TEST_F(UiTest, TogglesAndSlidersFollowTheFinger) {
  Toggle& toggle = AddToggle(canvas_, "Toggle", kFace, kFace, Centred({0, 200}));
  std::vector<bool> heard;
  toggle.onValueChanged.Connect(*this, [&](bool on) { heard.push_back(on); });
  Tap(OnScreen(toggle.GetNode()));
  EXPECT_TRUE(toggle.checkMark->IsActive());
  // Already on, so no event is heard.
  toggle.SetOn(true);
  Tap(OnScreen(toggle.GetNode()));
  EXPECT_THAT(heard, testing::ElementsAre(true, false));

  Slider& slider = AddSlider(canvas_, "Slider", kFace, kFace, Centred({0, 0}, {500, 50}));
  Press(OnScreen(slider.GetNode()) + Vec2(100, 0));
  // At 0.8 pixels per unit, 100 pixels are 125 units: (250 + 125) / 500 = 0.75.
  EXPECT_NEAR(slider.fill->fillAmount, 0.75f, 1e-4f);
  MoveTo({0, 0});
  EXPECT_EQ(slider.Value(), 0);
}

TEST_F(UiTest, AGroupClosesUpRoundAHiddenChild) {
  Node& column = AddGroup(canvas_, "Column", LayoutGroup::Direction::Column, 10, Centred(), 5);
  for (const float height : {100.0f, 40.0f, 60.0f}) AddBox(column, "Item", Centred({0, 0}, {80, height}));
  Step();
  // The width is 80 + 2 x 5; the height is 100 + 40 + 60, two gaps of 10 and 2 x 5 of padding.
  EXPECT_EQ(column.Require<RectTransform>().Size(), Vec2(90, 230));
  column.Child(1).SetActive(false);
  Step();
  // Without the middle item the height is 180, so the first centre is 90 - 5 - 50 = 35 and the
  // last 90 - 5 - 100 - 10 - 30 = -55.
  EXPECT_THAT(Vec2(column.Child(0).LocalPosition()), IsNear(Vec2(0, 35)));
  EXPECT_THAT(Vec2(column.Child(2).LocalPosition()), IsNear(Vec2(0, -55)));
}

TEST_F(UiTest, AScrollViewTakesADragFromItsButtonsButLeavesThemTheirTaps) {
  ScrollView& view = AddScrollView(canvas_, "View", 0, Centred({0, 0}, {400, 120}));
  Node& row = view.content->GetNode();
  for (int i = 0; i < 8; ++i) AddCountedButton(row, {});
  Step();
  EXPECT_EQ(Input::TouchTargetAt(OnScreen(row.Child(4))), nullptr) << "it is clipped";

  const Vec2 start = OnScreen(row.Child(2));
  Press(start);
  // Ten pixels still count as a tap; the longer drag below becomes a scroll and cancels the click.
  MoveTo(start - Vec2(10, 0));
  Release();
  EXPECT_EQ(clicks_, 1);

  Press(start);
  for (float way = 30; way <= 300; way += 30) MoveTo(start - Vec2(way, 0));
  Release();
  Play(2);
  EXPECT_EQ(clicks_, 1);
  EXPECT_NEAR(view.HorizontalPosition(), 1, 1e-3f) << "it glides to the end, and no farther";
  EXPECT_EQ(Input::TouchTargetAt(OnScreen(row.Child(7))), &row.Child(7));
}

}  // namespace
}  // namespace molarkit
