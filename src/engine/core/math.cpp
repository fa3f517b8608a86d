/*
 * Works out steps, rotations and the building, inverting and bounding of plane transforms.
 */
#include "engine/core/math.h"

#include <numbers>

namespace molarkit {

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = Distance(from, to);
  // With 10 to go and a step of 4, this goes 0.4 of the way. Testing with `<=` also keeps a
  // distance of 0 from being divided by when the step is 0.
  return distance <= maxDistance ? to : Lerp(from, to, maxDistance / distance);
}

Vec2 Rotated(Vec2 v, float degrees) { return Affine::From(Vec2(0), degrees) * v; }

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians), sin = std::sin(radians);
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
  constexpr float kCollapsed = 1e-12f;
  const float determinant = x.x * y.y - x.y * y.x;
  if (std::abs(determinant) < kCollapsed) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // The inverse's own origin is still zero here, so the product applies only its axes.
  inverse.origin = -(inverse * origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  // Absolute values add up the reach of both sides: a 2 by 1 rectangle turned by 90 degrees gets
  // bounds of 1 by 2.
  const Vec2 across = x * rect.size.x, up = y * rect.size.y;
  return Rect::Around(*this * rect.Centre(),
                      {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

}  // namespace molarkit
