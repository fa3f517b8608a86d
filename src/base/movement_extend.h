#pragma once

#include <span>

#include "engine/core/math.h"

namespace molarkit {

/// A jump along one axis: in units a second squared, and units a second.
struct JumpData {
  float gravity = 0;
  float initialVelocity = 0;
};

struct JumpData3D {
  Vec3 gravity{0};
  Vec3 initialVelocity{0};
};

namespace MovementExtend {

/// A jump that rises `h` above its start and lands `p` above it, `t` seconds later.
JumpData CalculateJumpData(float h, float p, float t);
/// A jump that rises `h` above `start` under the gravity `g`, which is negative downwards. `time` is how long it takes.
JumpData3D CalculateJumpData(Vec3 start, Vec3 end, float h, float g, float& time);
/// A jump of `t` seconds that swings out by `offset` along x and z. The greater start.y + offset.y, the higher it goes.
JumpData3D CalculateJumpData(Vec3 start, Vec3 end, Vec3 offset, float t);

/// The Bézier curve with the control points `p`, at `t` from 0 to 1. Zero without points.
float CalculateBezier(float t, std::span<const float> p);
Vec3 CalculateBezier(float t, std::span<const Vec3> p);
/// The derivative of a quadratic Bézier curve; `t` is kept within 0..1.
Vec3 CalculateQuadraticVelocity(float t, Vec3 p0, Vec3 p1, Vec3 p2);

}  // namespace MovementExtend

namespace JumpDataExtend {

/// How far the jump has come from its start after `t` seconds.
inline Vec3 GetPositionAtTime(const JumpData3D& jumpData, float t) {
  return jumpData.initialVelocity * t + 0.5f * jumpData.gravity * t * t;
}

}  // namespace JumpDataExtend

/// Products, component by component.
namespace VectorExtend {

inline Vec2 Multi(Vec2 a, Vec2 b) { return a * b; }
inline Vec3 Multi(Vec3 a, Vec3 b) { return a * b; }
inline Vec3 Multi(Vec3 a, float x, float y, float z) { return a * Vec3(x, y, z); }

}  // namespace VectorExtend
}  // namespace molarkit
