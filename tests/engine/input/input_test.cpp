/*
 * Sends touches through the input system and checks which calls reach the probes. The fixture puts
 * a camera and one target, a 2 by 2 box, in the middle of the screen, and Settle clears the trace
 * before a test begins. The first tests feed pointer events directly, while the window tests start
 * from SDL events, which are first turned into pointer events in pixels.
 */
#include "engine/input/input.h"

#include "engine/app/window_input.h"
#include "engine/draw/camera.h"
#include "engine/draw/overlay.h"
#include "engine/probe.h"

namespace molarkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const Vec2 kCentre(640, 360), kCorner(5, 5);

class Curtain final : public Overlay {
  void Draw(Painter&) override {}
  void HitTest(Vec2, std::vector<Node*>& hits) override { hits.push_back(&GetNode()); }
};

class TornCurtain final : public Overlay {
  void Draw(Painter&) override {}
  void HitTest(Vec2, std::vector<Node*>&) override { throw std::runtime_error("torn"); }
};

class Touch : public ProbeTest {
 protected:
  Touch() {
    Scene().AddChild("camera").Add<Camera>();
    Settle();
  }

  TouchProbe& AddTarget(std::string name, float z) {
    auto& probe = AddProbe<TouchProbe>(std::move(name));
    probe.GetNode().SetZ(z).Add<BoxCollider>(Vec2(2));
    return probe;
  }

  TouchProbe& a_ = AddTarget("a", 0);
};

TEST_F(Touch, GoesToTheFrontMostColliderThatHandlesIt) {
  AddTarget("behind", 1);
  AddTarget("off", -1).SetEnabled(false);
  // Neither of the two nearer boxes takes the touch: the other one's handler is disabled, and this
  // one has none.
  Scene().AddChild("plain").SetZ(-2).Add<BoxCollider>(Vec2(2));
  Settle();
  Tap(kCentre);
  EXPECT_THAT(Calls(), ElementsAre("a.down", "a.drag", "a.tap", "a.up"));
}

TEST_F(Touch, DragsEveryFrameAndIsReleasedAnywhereButThatIsNoTap) {
  Press(kCentre);
  MoveTo(kCorner);
  Step();
  Release();
  EXPECT_THAT(Calls(), ElementsAre("a.down", "a.drag", "a.drag", "a.drag", "a.up"));
}

TEST_F(Touch, TwoTapsWithinOneFrameBothArrive) {
  for (int tap = 0; tap < 2; ++tap) {
    Input::Feed({PointerEvent::Type::Down, kCentre});
    Input::Feed({PointerEvent::Type::Up, kCentre});
  }
  // Both taps were fed before a frame ran, so they must not merge into one; four frames leave room
  // to play them out.
  Step(4);
  EXPECT_THAT(Calls(), testing::Contains("a.tap").Times(2));
}

TEST_F(Touch, IsBlockedByAnOverlay) {
  Node& curtain = Scene().AddChild("curtain").Add<Curtain>().GetNode();
  Press(kCentre);
  // The overlay is gone by the release, but the press has already decided where the touch goes, so
  // a still hears nothing.
  curtain.SetActive(false);
  Release();
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Touch, AnOverlayWhoseHitTestFailsIsLoggedAndLetsItThrough) {
  Scene().AddChild("curtain").Add<TornCurtain>();
  Tap(kCentre);
  EXPECT_THAT(Calls(), ElementsAre("a.down", "a.drag", "a.tap", "a.up"));
  EXPECT_THAT(std::exchange(exceptions_, {}),
              testing::AllOf(testing::Not(IsEmpty()), testing::Each(HasSubstr("curtain: torn"))));
}

TEST_F(Touch, ItsTargetMayBeDestroyedWhileHeld) {
  a_.on["down"] = [this] { a_.GetNode().Destroy(); };
  AddTarget("behind", 1);
  Settle();
  Press(kCentre);
  Step();
  Release();
  // The drag of the same frame still comes, as destruction waits for the frame's end. No up
  // follows, and the target behind does not take over the held touch.
  EXPECT_THAT(Calls(), ElementsAre("a.down", "a.drag", "a.disable", "a.teardown"));
}

/// The window is half as many units wide and high as it has pixels.
class WindowTouch : public Touch {
 protected:
  void Send(const SDL_Event& event) {
    window_.Handle(event, {640, 360});
    Step();
  }
  void Mouse(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    Send({.button = {.type = type, .which = which, .button = button, .x = 320, .y = 170}});
  }
  void Finger(Uint32 type, SDL_FingerID finger, float x = 0.5f) {
    Send({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = 0.5f}});
  }

  WindowInput window_;
};

TEST_F(WindowTouch, OnlyTheLeftButtonCountsAndItsPlaceIsInPixelsFromTheBottom) {
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  EXPECT_FALSE(Input::IsHeld());
  Mouse(SDL_MOUSEBUTTONDOWN);
  Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
  EXPECT_TRUE(Input::IsHeld());
  // The mouse is 170 units from the top of 360, so 190 from the bottom, and at two pixels to the
  // unit that makes 380.
  EXPECT_LT(Distance(Input::Pointer(), {640, 380}), 0.01f);
}

TEST_F(WindowTouch, OnlyTheFirstFingerCountsAndItArrivesOnce) {
  // SDL also sends mouse events that it makes from touches, marked with this id. Taking them as
  // well would make one finger arrive twice.
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  EXPECT_FALSE(Input::IsHeld());
  Finger(SDL_FINGERDOWN, 1);
  for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP}) Finger(type, 2, 0.9f);
  Mouse(SDL_MOUSEBUTTONUP);
  EXPECT_TRUE(Input::IsHeld());
  EXPECT_EQ(Input::Pointer(), kCentre);
  Finger(SDL_FINGERUP, 1);
  EXPECT_THAT(Calls(), testing::AllOf(testing::Contains("a.down").Times(1), testing::Contains("a.tap").Times(1)));
}

TEST_F(WindowTouch, LosingTheFocusReleasesWithoutATap) {
  Mouse(SDL_MOUSEBUTTONDOWN);
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  // The touch ended with the loss of focus, so this late release must add nothing.
  Mouse(SDL_MOUSEBUTTONUP);
  EXPECT_THAT(Calls(), ElementsAre("a.down", "a.drag", "a.up"));
}

}  // namespace
}  // namespace molarkit
