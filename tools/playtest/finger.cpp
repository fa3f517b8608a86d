/*
 * Turns wishes such as "tap this node" into pointer events, fed to the game one frame at a time.
 * TouchPoint finds where a node can really be hit, PressOn chases that point, and StepTowards
 * moves the finger and runs the frame. Events are fed before the stage steps, so the frame that
 * follows can act on them.
 */
#include "playtest/finger.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/overlay.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"
#include "playtest/stage.h"

namespace molarkit::playtest {
namespace {

constexpr float kBannerShare = 0.15f;
constexpr float kNarrowestAspect = 4.0f / 3;
/// A node that the finger has not caught by then keeps running away, or stays covered, and is given up.
constexpr double kLongestChase = 15;

/// The point of the screen that lies `share` of the node's size away from its middle.
std::optional<Vec2> PointOf(const Node& node, Vec2 share) {
  // A node with a RectTransform is placed through the overlay, and others through the main camera
  // by their box. A share of 0 is the middle and 0.5 would be the edge.
  if (const auto* rect = node.Get<RectTransform>()) {
    return Overlay::WorldToScreen(node.ToWorld() * (rect->LocalRect().Centre() + share * rect->Size()));
  }
  const auto* box = node.Get<BoxCollider>();
  if (!box || !Camera::Main()) return std::nullopt;
  return Camera::Main()->WorldToScreen(node.ToWorld() * (box->offset + share * box->size));
}

Node* FindTouchable(Node& node, std::string_view name) {
  if (!node.IsActive()) return nullptr;
  // A covered or unusable node of the right name does not end the search, so another of the same
  // name can still be found.
  if (node.name == name && TouchPoint(node, WholeScreen())) return &node;
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (Node* found = FindTouchable(node.Child(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

// The last pixel is one less than the size: a width of 1920 gives 0 to 1919.
Rect WholeScreen() { return {Vec2(0), Vec2(Screen::Size() - 1)}; }

Rect EasyReach() {
  const Vec2 screen = WholeScreen().size;
  // If the whole screen measures 1600 by 900, the width is 1200, starting at x 200, and the height
  // is 765, starting at y 135. Narrower screens keep their full width.
  const float width = std::min(screen.x, screen.y * kNarrowestAspect);
  return {{(screen.x - width) / 2, screen.y * kBannerShare}, {width, screen.y * (1 - kBannerShare)}};
}

std::optional<Vec2> TouchPoint(const Node& node, const Rect& area) {
  constexpr float kShares[] = {0, 0.2f, -0.2f, 0.4f, -0.4f};
  const auto* control = node.Get<Control>();
  if (!node.IsActiveInTree() || (control && !control->IsUsable())) return std::nullopt;
  // Tries a grid of 25 points, the middle first, so a node that is partly covered can still be
  // touched beside its cover.
  for (const float y : kShares) {
    for (const float x : kShares) {
      const auto point = PointOf(node, {x, y});
      if (point && area.Contains(*point) && Input::TouchTargetAt(*point) == &node) return point;
    }
  }
  return std::nullopt;
}

Node* Touchable(std::string_view name) { return FindTouchable(Scenes::Root(), name); }

Finger::Finger(Stage& stage) : stage_(stage), position_(WholeScreen().Centre()) {}

bool Finger::StepTowards(Vec2 point, const Rect& area) {
  const Vec2 goal = glm::clamp(point, area.min, area.Max());
  // Speed is in units: at 12 a second, with 100 pixels to a unit and 60 frames a second, the
  // finger moves 20 pixels a frame.
  const float pixelsPerUnit = WholeScreen().size.y / Overlay::View().size.y;
  position_ = MoveTowards(position_, goal, speed * pixelsPerUnit * stage_.frameSeconds);
  if (isDown_) Input::Feed({PointerEvent::Type::Move, position_});
  stage_.Step();
  return position_ == goal;
}

// Points off the screen are clamped on the way, so the loop ends at the edge instead of running
// on.
void Finger::MoveTo(Vec2 point) {
  while (!StepTowards(point)) continue;
}

void Finger::Press() {
  isDown_ = true;
  Input::Feed({PointerEvent::Type::Down, position_});
  stage_.Step();
}

void Finger::Release() {
  // The flag is cleared as it is read, so a second release sends no event and takes no frame.
  if (!std::exchange(isDown_, false)) return;
  Input::Feed({PointerEvent::Type::Up, position_});
  stage_.Step();
}

bool Finger::PressOn(const Ref<Node>& node, const Rect& area) {
  const double givingUp = stage_.Now() + kLongestChase;
  // Arriving is not enough: the node may have moved or been covered during that very frame, so the
  // touch is tested again where the finger is.
  for (bool arrived = false; !arrived || Input::TouchTargetAt(position_) != node.Get();) {
    // Looked up afresh each time, as a frame can move the node or destroy it.
    const auto point = node ? TouchPoint(*node, area) : std::nullopt;
    if (!point || stage_.Now() > givingUp) return false;
    arrived = StepTowards(*point, area);
  }
  Press();
  return true;
}

// Holds for a moment between press and release. When the node cannot be reached, nothing is
// pressed.
bool Finger::Tap(const Ref<Node>& node) {
  constexpr float kTapSeconds = 0.05f;
  if (!PressOn(node)) return false;
  stage_.Wait(kTapSeconds);
  Release();
  return true;
}

void Finger::Swipe(Vec2 from, Vec2 to) {
  MoveTo(from);
  Press();
  MoveTo(to);
  Release();
}

}  // namespace molarkit::playtest
