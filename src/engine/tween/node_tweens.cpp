/*
 * Builds tweens for a node's position, scale and rotation by wrapping its getters and setters in
 * functions for To or Custom. These functions hold the node by reference, and the node is also the
 * tween's target, which ties playback to it.
 */
#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace molarkit::tween {
namespace {

// Callers name T to choose the setter's overload. Read is deduced apart from it, so a Vec2 target
// works with a getter that returns a Vec3.
template <class T, class Read>
Tween Property(Node& node, Read (Node::*read)() const, Node& (Node::*write)(T), T to, float seconds) {
  return To(
      node, [&node, read] { return (node.*read)(); }, [&node, write](T value) { (node.*write)(value); }, to, seconds);
}

/// One axis of a vector property; the others stay free for other tweens.
template <class T>
Tween Axis(Node& node, T (Node::*read)() const, Node& (Node::*write)(T), int axis, float to, float seconds) {
  // Reads the vector afresh for each write, so that changes made to the other axes in between
  // survive.
  const auto set = [&node, read, write, axis](float value) {
    T vector = (node.*read)();
    vector[axis] = value;
    (node.*write)(vector);
  };
  return To(
      node, [&node, read, axis] { return (node.*read)()[axis]; }, set, to, seconds);
}

/// The share of the punch at the fraction `t` of its time. Each swing is longer and weaker than the one before.
float PunchAt(float t, int swings, float elasticity) {
  // The height at the end of a swing. Four swings give 1, -0.75 * elasticity, 0.5 and 0. The zeros
  // before the first swing and at the last make the punch start and end at rest.
  const auto peak = [&](int swing) {
    if (swing < 1 || swing >= swings) return 0.0f;
    const float size = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
    return swing % 2 == 1 ? size : -size * elasticity;
  };
  // Swing n lasts n units, so four swings take 10. At t = 0.5 the time is 5: taking off 1 and 2
  // leaves 2, which is two thirds into the third swing.
  float time = t * static_cast<float>(swings * (swings + 1) / 2);
  int swing = 1;
  // The last swing is never left, so t = 1 lands on its end.
  for (; swing < swings && time > static_cast<float>(swing); ++swing) time -= static_cast<float>(swing);
  return std::lerp(peak(swing - 1), peak(swing), Eased(Ease::OutQuad, time / static_cast<float>(swing)));
}

}  // namespace

Tween Move(Node& node, Vec3 to, float seconds) {
  return Property<Vec3>(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween Move(Node& node, Vec2 to, float seconds) {
  return Property<Vec2>(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween MoveX(Node& node, float to, float seconds) {
  return Axis<Vec3>(node, &Node::Position, &Node::SetPosition, 0, to, seconds);
}

Tween MoveY(Node& node, float to, float seconds) {
  return Axis<Vec3>(node, &Node::Position, &Node::SetPosition, 1, to, seconds);
}

Tween LocalMove(Node& node, Vec3 to, float seconds) {
  return Property<Vec3>(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween LocalMove(Node& node, Vec2 to, float seconds) {
  return Property<Vec2>(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween LocalMoveX(Node& node, float to, float seconds) {
  return Axis<Vec3>(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds) {
  return Axis<Vec3>(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds);
}

Tween Scale(Node& node, Vec2 to, float seconds) {
  return Property<Vec2>(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }

Tween ScaleX(Node& node, float to, float seconds) {
  return Axis<Vec2>(node, &Node::LocalScale, &Node::SetLocalScale, 0, to, seconds);
}

// Moves the start by the wrapped difference and not the target, so the tween ends at exactly the
// given degrees. If 340 wraps to -20, going from 350 to 10 starts at -10 and turns by 20.
Tween Rotate(Node& node, float degrees, float seconds) {
  return To(
      node, [&node, degrees] { return degrees + WrapDegrees(node.LocalRotation() - degrees); },
      [&node](float value) { node.SetLocalRotation(value); }, degrees, seconds);
}

Tween PunchScale(Node& node, Vec2 strength, float seconds, int vibrato, float elasticity) {
  // A single swing would have no peak but the final zero, hence at least two. A vibrato of 10 over
  // 0.35 seconds gives 3.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
  // The resting scale is read when the tween begins, after any delay, and not when it is created.
  const auto begin = [=, &node]() -> Writer {
    return [=, &node, rest = node.LocalScale()](float t) {
      node.SetLocalScale(rest + strength * PunchAt(t, swings, elasticity));
    };
  };
  // PunchAt shapes the time itself, so the default OutQuad would distort it.
  return Custom(node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace molarkit::tween
