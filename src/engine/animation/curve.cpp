/*
 * Evaluates a value over time from keys, either easing from key to key or, when Smooth has filled
 * `slopes_`, along a cubic through them.
 */
#include "engine/animation/curve.h"

#include "engine/core/math.h"

namespace molarkit {
namespace {

float Slope(const CurveKey& from, const CurveKey& to) {
  // Two keys at the same time make a jump, which counts as level and avoids dividing by zero.
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::Smooth(std::vector<CurveKey> keys) {
  Curve curve(std::move(keys));
  curve.slopes_.resize(curve.keys_.size());
  // The first and last slopes stay 0, as do those where the direction turns. Slopes of 1 and 3
  // give 1.5.
  for (size_t i = 1; i + 1 < curve.keys_.size(); ++i) {
    const float in = Slope(curve.keys_[i - 1], curve.keys_[i]), out = Slope(curve.keys_[i], curve.keys_[i + 1]);
    // The harmonic mean is never steep enough to overshoot.
    if (in * out > 0) curve.slopes_[i] = 2 * in * out / (in + out);
  }
  return curve;
}

float Curve::At(float time) const {
  if (keys_.empty()) return 0;
  // Finds the first key later than `time`. Of keys at the same time the last one wins, and the
  // span below is above zero.
  size_t next = 0;
  while (next < keys_.size() && keys_[next].time <= time) ++next;
  if (next == 0) return keys_.front().value;
  if (next == keys_.size()) return keys_.back().value;

  const CurveKey &from = keys_[next - 1], &to = keys_[next];
  const float span = to.time - from.time, t = (time - from.time) / span;
  if (slopes_.empty()) return Lerp(from.value, to.value, Eased(to.ease, t));
  // The part of a cubic Hermite curve that the slopes add; it is 0 at both keys, so the curve
  // still meets their values.
  const float bend = t * (1 - t) * (slopes_[next - 1] * (1 - t) - slopes_[next] * t) * span;
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace molarkit
