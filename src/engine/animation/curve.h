#pragma once

#include <initializer_list>
#include <vector>

#include "engine/tween/ease.h"

namespace molarkit {

struct CurveKey {
  float time = 0;
  float value = 0;
  /// How the curve arrives at this key.
  Ease ease = Ease::InOutSine;
};

/// A value over time, through keys that are in order of time. It holds its first value before them and its last after.
class Curve {
 public:
  /// Always 0.
  Curve() = default;
  Curve(std::initializer_list<CurveKey> keys) : keys_(keys) {}
  explicit Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {}
  /// Flows through its keys instead of easing to each. It is level at its ends, peaks and dips, and never overshoots.
  static Curve Smooth(std::vector<CurveKey> keys);

  float At(float time) const;
  const std::vector<CurveKey>& Keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;
  std::vector<float> slopes_;  ///< One for each key of a smooth curve.
};

}  // namespace molarkit
