#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace molarkit::playtest {

class Stage;

/// All of the screen.
Rect WholeScreen();
/// The part of the screen that a level may ask the finger into: what a 4:3 screen shows, above the banner.
Rect EasyReach();

/// A screen point in `area` at which a touch would go to `node`, as near its middle as there is one.
std::optional<Vec2> TouchPoint(const Node& node, const Rect& area);
/// The node of that name that can be touched now, or null.
Node* Touchable(std::string_view name);

/// The bot's only way of acting on the game. Points are on the screen, and every call takes at least a frame.
class Finger {
 public:
  /// A calm hand, in units of a level's world a second.
  static constexpr float kCalmSpeed = 12;

  explicit Finger(Stage& stage);

  float speed = kCalmSpeed;

  Vec2 Position() const { return position_; }
  /// One frame on the way to `point`, or to the nearest point of `area`. True once it is there.
  bool StepTowards(Vec2 point, const Rect& area = WholeScreen());
  void MoveTo(Vec2 point);
  void Press();
  /// Does nothing when it is up.
  void Release();

  /// Goes to `node`, following it if it moves, and presses. False when the node has gone out of reach by then, or has
  /// not been caught for a long while.
  bool PressOn(const Ref<Node>& node, const Rect& area = WholeScreen());
  bool Tap(const Ref<Node>& node);
  void Swipe(Vec2 from, Vec2 to);

 private:
  Stage& stage_;
  Vec2 position_;
  bool isDown_ = false;
};

}  // namespace molarkit::playtest
