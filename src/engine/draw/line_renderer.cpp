#include "engine/draw/line_renderer.h"

#include <algorithm>

#include "engine/draw/painter.h"

namespace molarkit {
namespace {

/// At a sharp bend the corner reaches out at most this many half widths.
constexpr float kLongestMitre = 2;

Vec2 LeftOf(Vec2 from, Vec2 to) { return Vec2(from.y - to.y, to.x - from.x) / Distance(from, to); }

/// From a point of the path to the line's left edge, for a half width of 1.
Vec2 SideAt(const std::vector<Vec2>& path, size_t i) {
  const Vec2 before = i > 0 ? LeftOf(path[i - 1], path[i]) : LeftOf(path[0], path[1]);
  const Vec2 after = i + 1 < path.size() ? LeftOf(path[i], path[i + 1]) : before;
  const Vec2 mean = (before + after) / 2.0f;
  const float length = Length(mean);
  return length > 0 ? mean / length * std::min(1 / length, kLongestMitre) : before;
}

}  // namespace

void LineRenderer::Draw(Painter& painter) {
  const float pixel = painter.PixelSize();
  std::vector<Vec2> path;
  for (const Vec2 point : points) {
    if (path.empty() || Distance(path.back(), point) > pixel / 2) path.push_back(point);
  }
  if (path.size() < 2 || width <= 0) return;

  std::vector<ColoredPoint> strip;
  const auto band = [&](float from, Color fromColor, float to, Color toColor) {
    strip.clear();
    for (size_t i = 0; i < path.size(); ++i) {
      const Vec2 side = SideAt(path, i);
      strip.insert(strip.end(), {{path[i] + side * from, fromColor}, {path[i] + side * to, toColor}});
    }
    painter.FillStrip(strip);
  };
  // A solid core with a fringe of one pixel on either side. A line that is thinner than a pixel is fainter instead.
  const float core = std::max(width - pixel, 0.0f) / 2;
  const Color solid = color.WithAlpha(color.a * std::min(width / pixel, 1.0f)), clear = color.WithAlpha(0);
  band(-core - pixel, clear, -core, solid);
  band(-core, solid, core, solid);
  band(core, solid, core + pixel, clear);
}

}  // namespace molarkit
