#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace molarkit {

/// A motion that decorates its node: it begins each time the node is shown.
class Flourish final : public Component {
 public:
  using Motion = std::function<Tween(Node&)>;

  explicit Flourish(Motion motion) : motion_(std::move(motion)) {}

  /// Grows from nothing, with an overshoot.
  static Motion PopIn(float delay = 0);
  /// Swells and shrinks, to ask for a tap.
  static Motion Pulse();
  static Motion Spin(float secondsPerTurn);

 private:
  void OnEnable() override { running_ = motion_(GetNode()); }
  void OnDisable() override { running_.Complete(); }

  Motion motion_;
  Tween running_;
};

}  // namespace molarkit
