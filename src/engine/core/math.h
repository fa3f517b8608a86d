#pragma once

#include <cmath>

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_int2.hpp>

namespace molarkit {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;

/// Pixels of a drawing per unit of the world.
inline constexpr float kPixelsPerUnit = 62.5f;

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
/// The distance in the plane: z plays no part.
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// A step of at most `maxDistance` from `from` towards `to`, landing on it when it is that near.
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);
/// `v` turned anticlockwise.
Vec2 Rotated(Vec2 v, float degrees);
/// The same angle within -180..180 degrees.
inline float WrapDegrees(float degrees) { return std::remainder(degrees, 360.0f); }

/// Straight (not premultiplied) colour, each channel 0..1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
  Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

/// An upright rectangle; `min` is its lower left corner.
struct Rect {
  Vec2 min{0};
  Vec2 size{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, size}; }
  Vec2 Max() const { return min + size; }
  Vec2 Centre() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y; }
  bool Overlaps(const Rect& o) const {
    return min.x <= o.Max().x && o.min.x <= Max().x && min.y <= o.Max().y && o.min.y <= Max().y;
  }
  bool operator==(const Rect&) const = default;
};

/// A transform of the plane, given by where it takes the two axes and the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  /// Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

  Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
  /// The transform that applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
  }
  /// A collapsed transform has no inverse: it yields one that takes every point to the origin, and never a NaN.
  Affine Inverse() const;
  /// The smallest upright rectangle that holds the transformed `rect`.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace molarkit
