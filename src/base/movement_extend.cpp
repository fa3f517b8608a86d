/*
 * Solves motion under constant acceleration for jumps, and evaluates Bézier curves from their
 * control points. Each jump function turns heights, distances and times into one acceleration and
 * one starting velocity per axis.
 */
#include "base/movement_extend.h"

#include <algorithm>

namespace molarkit::MovementExtend {
namespace {

double factorial(int n) { return n > 1 ? n * factorial(n - 1) : 1; }

double nCi(int n, int i) { return factorial(n) / (factorial(i) * factorial(n - i)); }

template <class Point>
Point Bezier(float t, std::span<const Point> points) {
  const int degree = static_cast<int>(points.size()) - 1;
  Point sum(0);
  for (int i = 0; const Point& point : points) {
    // At t = 0.5 three points weigh 0.25, 0.5 and 0.25. std::pow(0, 0) is 1, so the curve starts
    // exactly at its first point and ends at its last.
    sum += point * static_cast<float>(nCi(degree, i) * std::pow(t, i) * std::pow(1 - t, degree - i));
    ++i;
  }
  return sum;
}

/// Goes `distance` in `t` seconds, and turns round at `turn` on the way. It goes straight when `turn` is 0.
JumpData Swing(float distance, float turn, float t) {
  if (turn == 0) return {0, distance / t};
  const float timeToTurn = t / (std::sqrt(std::abs((distance - turn) / turn)) + 1);
  return {-2 * turn / (timeToTurn * timeToTurn), 2 * turn / timeToTurn};
}

}  // namespace

// The root is the ratio of the fall time to the rise time. With h = 4, p = 3 and t = 3 it is 0.5,
// so the apex comes after 2 seconds, gravity is -2 and the velocity 4.
JumpData CalculateJumpData(float h, float p, float t) {
  const float timeToApex = t / (std::sqrt((h - p) / h) + 1);
  const float gravity = -2 * h / (timeToApex * timeToApex);
  return {gravity, std::sqrt(-2 * h * gravity)};
}

JumpData3D CalculateJumpData(Vec3 start, Vec3 end, float h, float g, float& time) {
  const Vec3 way = end - start;
  // Rise time plus fall time. With a negative g, h must be neither below 0 nor below way.y, or a
  // root is NaN.
  time = std::sqrt(-2 * h / g) + std::sqrt(2 * (way.y - h) / g);
  const float takeOff = std::sqrt(-2 * g * h);
  return {{0, g, 0}, {way.x / time, g >= 0 ? -takeOff : takeOff, way.z / time}};
}

JumpData3D CalculateJumpData(Vec3 start, Vec3 end, Vec3 offset, float t) {
  const Vec3 way = end - start;
  const JumpData x = Swing(way.x, offset.x, t), z = Swing(way.z, offset.z, t);
  const float gravity = -2 * (start.y + offset.y) / (t * t);
  // The vertical velocity makes up for gravity, so the jump ends at end.y after t seconds whatever
  // gravity is.
  return {{x.gravity, gravity, z.gravity}, {x.initialVelocity, way.y / t - 0.5f * gravity * t, z.initialVelocity}};
}

float CalculateBezier(float t, std::span<const float> p) { return Bezier(t, p); }

Vec3 CalculateBezier(float t, std::span<const Vec3> p) { return Bezier(t, p); }

Vec3 CalculateQuadraticVelocity(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  return 2.0f * Lerp(p1 - p0, p2 - p1, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace molarkit::MovementExtend
