/*
 * Keeps one flag for each cell of the screen, set once something solid covers it. Add takes quads
 * from front to back, skips cells that are hidden or clear, and joins the rest into rectangles.
 * Overlap then cuts such a rectangle to the quad's own outline, since cells at its border reach
 * beyond it.
 */
#include "engine/draw/occlusion.h"

#include <algorithm>

#include <glm/common.hpp>

namespace molarkit {
namespace {

bool Holds(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.Max()); }

/// What is left of a convex shape on the side of a line where `depth` is not negative.
std::vector<Vec2> CutOff(const std::vector<Vec2>& shape, const auto& depth) {
  std::vector<Vec2> rest;
  // Walks the edges, keeping corners on the right side and adding a point where an edge crosses
  // the line. Depths of 3 and -1 put it 3/4 of the way along. The signs differ there, so the
  // divisor is not zero.
  for (size_t i = 0; i < shape.size(); ++i) {
    const Vec2 from = shape[i], to = shape[(i + 1) % shape.size()];
    const float fromDepth = depth(from), toDepth = depth(to);
    if (fromDepth >= 0) rest.push_back(from);
    if ((fromDepth < 0) != (toDepth < 0)) rest.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return rest;
}

}  // namespace

void Occlusion::Reset(Vec2i frameSize) {
  frameSize_ = frameSize;
  // Rounded up: 100 pixels need 5 cells, the last of which has only 4 pixels on screen.
  cells_ = (frameSize + (kCell - 1)) / kCell;
  hidden_.assign(static_cast<size_t>(cells_.x * cells_.y), false);
}

const std::vector<Rect>& Occlusion::Add(const Quad& quad, const Coverage* coverage, bool opaque, const Rect& clip) {
  using Kind = Coverage::Kind;
  const Affine toPicture = quad.toPixels.Inverse();
  // The transform is affine, so each cell covers an equally large part of the picture, and only
  // its offset has to be worked out.
  const Rect firstPart = toPicture.Bounds({Vec2(0), Vec2(kCell)});
  const auto shows = [&](int column, int row) {
    char& hidden = hidden_[static_cast<size_t>(row * cells_.x + column)];
    if (hidden) return false;
    const Vec2 corner(column * kCell, row * kCell);
    const Rect part{firstPart.min + toPicture.x * corner.x + toPicture.y * corner.y, firstPart.size};
    const Kind kind = coverage ? coverage->In(part) : opaque ? Kind::Solid : Kind::Mixed;
    // A cell hides what is behind it only if the quad fills all of it, without transparency or
    // clipping. The clip is compared with the on-screen piece of the cell, or cells cut by the
    // frame's edge could never qualify.
    hidden = kind == Kind::Solid && quad.color.a >= 1 && Holds(quad.part, part) &&
             Holds(clip, {corner, glm::min(Vec2(kCell), frameSize_ - corner)});
    return kind != Kind::Clear;
  };

  const Rect bounds = quad.toPixels.Bounds(quad.part);
  // Clamping leaves an empty range for a quad that is off screen, and makes the conversion to
  // integers round down.
  const Vec2i first(glm::clamp(bounds.min / Vec2(kCell), Vec2(0), Vec2(cells_)));
  const Vec2i end(glm::clamp(glm::ceil(bounds.Max() / Vec2(kCell)), Vec2(0), Vec2(cells_)));
  showing_.clear();
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      // Each cell must be asked only once for a quad, because shows marks it hidden and would then
      // deny the quad its own cell. The loop's own step passes over the cell that ended the run.
      const int from = column;
      while (column < end.x && shows(column, row)) ++column;
      if (column > from) Keep(row, from, column);
    }
  }
  // The next Add overwrites this list, so use it before then.
  return showing_;
}

void Occlusion::Keep(int row, int fromColumn, int endColumn) {
  const Rect run{Vec2(fromColumn * kCell, row * kCell), Vec2((endColumn - fromColumn) * kCell, kCell)};
  // Runs of equal extent in successive rows grow into one rectangle: three of them make one 72
  // pixels high.
  const auto above = std::ranges::find_if(showing_, [&](const Rect& kept) {
    return kept.min.x == run.min.x && kept.size.x == run.size.x && kept.min.y + kept.size.y == run.min.y;
  });
  if (above == showing_.end()) {
    showing_.push_back(run);
  } else {
    above->size.y += kCell;
  }
}

std::vector<Vec2> Overlap(const Quad& quad, const Rect& area) {
  const Affine toPicture = quad.toPixels.Inverse();
  std::vector<Vec2> shape{area.min, {area.Max().x, area.min.y}, area.Max(), {area.min.x, area.Max().y}};
  // Inside the quad there is nothing to cut. Otherwise four cuts follow, one for each side of the
  // part, and may leave no corners at all.
  if (Holds(quad.part, toPicture.Bounds(area))) return shape;
  for (const int axis : {0, 1}) {
    shape = CutOff(shape, [&](Vec2 point) { return (toPicture * point)[axis] - quad.part.min[axis]; });
    shape = CutOff(shape, [&](Vec2 point) { return quad.part.Max()[axis] - (toPicture * point)[axis]; });
  }
  return shape;
}

}  // namespace molarkit
