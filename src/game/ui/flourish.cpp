/*
 * Builds each motion as a function that is given its node later, so a recipe holds only its own
 * numbers. The two that scale first set the start size, so every showing begins from the same
 * pose.
 */
#include "game/ui/flourish.h"

#include "engine/scene/node.h"

namespace molarkit {
namespace {

constexpr float kPopSeconds = 0.4f;
constexpr float kPulseScale = 1.07f;
constexpr float kPulseSeconds = 0.6f;

}  // namespace

Flourish::Motion Flourish::PopIn(float delay) {
  return [delay](Node& node) {
    return tween::Scale(node.SetLocalScale(0), 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay);
  };
}

Flourish::Motion Flourish::Pulse() {
  return [](Node& node) {
    return tween::Scale(node.SetLocalScale(1), kPulseScale, kPulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, Loop::Yoyo);
  };
}

// 0 and -360 degrees are the same pose and the speed is constant, so the seam between two turns is
// not seen. At 2 seconds per turn the angle is -180 after 1 second.
Flourish::Motion Flourish::Spin(float secondsPerTurn) {
  return [secondsPerTurn](Node& node) {
    const auto turn = [&node](float degrees) { node.SetLocalRotation(degrees); };
    return tween::Value(node, 0.0f, -360.0f, secondsPerTurn, turn).SetEase(Ease::Linear).SetLoops(Tween::kForever);
  };
}

}  // namespace molarkit
