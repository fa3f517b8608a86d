/*
 * Drives panels through showing and hiding and checks status, position and callbacks on the way.
 * Each test hangs its panels under a canvas that carries a UIAnimManager, and mostly takes one
 * Step so that they settle into the hidden state before Show is called. The later tests turn to
 * what panels do to one another: screens that wait their turn, children that follow a parent, and
 * a second manager that replaces the first.
 */
#include "base/ui_anim.h"

#include "engine/core/time.h"
#include "engine/ui/build.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

using enum UIAnimStatus;

class UIAnimTest : public EngineTest {
 protected:
  UIAnimTest() { root_.Add<UIAnimManager>(); }

  // setUp runs while the node is still being built, so its settings are in place before the
  // panel's first frame.
  UIAnim& AddPanel(
      const std::function<void(UIAnim&)>& setUp = [](UIAnim&) {}, Node* parent = nullptr) {
    const auto build = [&](Node& node) {
      ui::MakeBox(node, ui::Centred({0, 0}, {400, 200}));
      setUp(node.Add<UIAnim>());
    };
    return (parent ? *parent : root_).Spawn("Panel", build).Require<UIAnim>();
  }

  static Vec2 PositionOf(const UIAnim& panel) { return panel.GetNode().Require<RectTransform>().AnchoredPosition(); }
  static bool IsShown(const UIAnim& panel) { return panel.status() == IsShow && panel.GetNode().IsActive(); }

  Node& root_ = ui::MakeCanvas(Scene().AddChild("Canvas")).GetNode();
};

TEST_F(UIAnimTest, SlidesInAndOutWhileTimeStandsStill) {
  Time::SetScale(0);
  UIAnim& panel = AddPanel([](UIAnim& anim) { anim.positionOut = MovePosition::RightScreenEdge; });
  Step();
  EXPECT_FALSE(panel.GetNode().IsActive());

  std::string calls;
  const auto note = [&](const char* call) { return [&calls, call] { calls += call; }; };
  panel.Show(note("start "), note("shown "), note("hidden "));
  // The panel is 200 high, so with its centre at y -550 its upper edge lies at -450. Time is at
  // scale 0 here, so the slide must run on real time.
  EXPECT_LT(Distance(PositionOf(panel), {0, -550}), 0.01f);
  Play(0.3f);
  EXPECT_TRUE(IsShown(panel));
  EXPECT_EQ(PositionOf(panel), Vec2(0));

  panel.Hide(note("done "));
  Play(0.2f);
  EXPECT_LT(Distance(PositionOf(panel), {1000, 0}), 0.01f);
  EXPECT_FALSE(panel.GetNode().IsActive());
  panel.Hide(note("unforced "));
  panel.Hide(note("forced"), /*force=*/true);
  Play(0.2f);
  // The hidden callback given to Show runs before the one given to Hide. Hiding a hidden panel
  // calls nothing unless it is forced, so "unforced " is missing.
  EXPECT_EQ(calls, "start shown hidden done forced");
}

TEST_F(UIAnimTest, TheLastOfShowAndHideWins) {
  for (const AnimType type : {AnimType::SlideIn, AnimType::FadeIn}) {
    const Ref panel = AddPanel([&](UIAnim& anim) {
      anim.animationIn = type;
      anim.destroyOnHide = true;
    });
    int hides = 0;
    panel->Show();
    Step(2);
    panel->Hide([&] { ++hides; });
    EXPECT_EQ(panel->status(), IsHiding);
    Step(2);
    panel->Show();
    Play(2);
    // The Show came before the hide had ended, so destroyOnHide must not take the panel away; the
    // callback of the broken-off hide still runs once.
    ASSERT_TRUE(panel);
    EXPECT_TRUE(IsShown(*panel));
    EXPECT_EQ(hides, 1);

    // Showing the panel from within the callback of its own hide also saves it from being
    // destroyed.
    panel->Hide([&] { panel->Show(); });
    Play(2);
    EXPECT_TRUE(IsShown(*panel));
    panel->Hide();
    Play(1);
    EXPECT_FALSE(panel);
  }
}

TEST_F(UIAnimTest, APanelThatFadesOutLeavesWhatMovesItAlone) {
  UIAnim& panel = AddPanel([](UIAnim& anim) { anim.animationOut = AnimType::FadeOut; });
  Step();
  panel.Show();
  Play(0.3f);
  const Vec2 aside(300, 0);
  tween::AnchoredMove(panel.GetNode().Require<RectTransform>(), aside, 1);
  Play(0.1f);
  panel.Hide();
  // The one-second move to x 300 is still in its first half when Hide is called, and it has to
  // reach its end regardless.
  EXPECT_LT(PositionOf(panel).x, aside.x / 2);
  Play(1);
  EXPECT_EQ(panel.status(), IsHide);
  EXPECT_EQ(PositionOf(panel), aside);
}

TEST_F(UIAnimTest, OneScreenComesInAtATimeAndBringsItsChildren) {
  const auto asScreen = [](UIAnim& anim) { anim.navigation = NavigationType::Screen; };
  UIAnim &first = AddPanel(asScreen), &second = AddPanel(asScreen);
  UIAnim& child = AddPanel([](UIAnim&) {}, &first.GetNode());
  UIAnim& loner = AddPanel([](UIAnim& anim) { anim.playWithParent = false; }, &first.GetNode());
  Step();
  first.Show();
  second.Show();
  // The second screen is refused while the first is coming in, and stays hidden until it is shown
  // again.
  EXPECT_EQ(TimesLogged("Panel Show IsHide"), 1);
  Play(0.6f);
  EXPECT_TRUE(IsShown(child));
  EXPECT_FALSE(IsShown(second) || IsShown(loner));

  second.Show();
  first.Hide();
  Play(0.3f);
  EXPECT_TRUE(IsShown(second));
  EXPECT_EQ(child.status(), IsHide);
}

TEST_F(UIAnimTest, ANewerManagerTakesOverTheRoot) {
  // The old canvas is destroyed during the Step below, so from then on only this Ref may be asked
  // about it, not root_.
  const Ref older = root_;
  Node& newer = ui::MakeCanvas(Scene().AddChild("Newer")).GetNode();
  newer.Add<UIAnimManager>();
  Step();
  EXPECT_FALSE(older);
  EXPECT_EQ(UIAnimManager::RootRectTransform, newer.Get<RectTransform>());
  EXPECT_EQ(UIAnimManager::ContentTransform, &newer);
}

}  // namespace
}  // namespace molarkit
