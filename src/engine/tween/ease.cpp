/*
 * Picks a curve from a table by the enumerator's number, so the table must keep the order of Ease.
 */
#include "engine/tween/ease.h"

#include <glm/gtx/easing.hpp>

namespace molarkit {

float Eased(Ease ease, float t) {
  using Curve = float (*)(const float&);
  // clang-format off
  static constexpr Curve kCurves[] = {
      glm::linearInterpolation, [](const float&) { return 0.0f; },
      glm::sineEaseIn,      glm::sineEaseOut,      glm::sineEaseInOut,
      glm::quadraticEaseIn, glm::quadraticEaseOut, glm::quadraticEaseInOut,
      glm::cubicEaseIn,     glm::cubicEaseOut,     glm::cubicEaseInOut,
      glm::backEaseIn,      glm::backEaseOut,      glm::backEaseInOut,
      glm::elasticEaseIn,   glm::elasticEaseOut,   glm::elasticEaseInOut,
      glm::bounceEaseIn,    glm::bounceEaseOut,    glm::bounceEaseInOut};
  // clang-format on
  if (t >= 1) return 1;
  // The ends bypass the curves, whose rounding could miss 0 or 1. Step relies on this: it gives 0
  // at 0.99 and 1 at 1.
  return t <= 0 ? 0 : kCurves[static_cast<int>(ease)](t);
}

}  // namespace molarkit
