#pragma once

#include <vector>

#include "engine/draw/coverage.h"

namespace molarkit {

/// A part of a picture on the screen. Both count from the top left.
struct Quad {
  /// Takes the picture, which runs from (0, 0) to (1, 1), to pixels.
  Affine toPixels;
  Rect part;
  Color color;
};

/// Finds, cell by cell of the screen, where a quad is neither clear nor hidden. Without a graphics card the cost of a
/// frame is the pixels that it fills, and a patient's head lies five pictures deep.
class Occlusion {
 public:
  /// The side of a cell, in pixels.
  static constexpr int kCell = 24;

  /// Begins a frame in which nothing is hidden yet.
  void Reset(Vec2i frameSize);

  /// Call it front to back. Returns rectangles of whole pixels that hold all that shows of `quad`, and hides what lies
  /// behind its solid cells from the calls that follow. Without a `coverage`, the quad is `opaque` or mixed throughout.
  const std::vector<Rect>& Add(const Quad& quad, const Coverage* coverage, bool opaque, const Rect& clip);

 private:
  void Keep(int row, int fromColumn, int endColumn);

  Vec2 frameSize_{0};
  Vec2i cells_{0};
  std::vector<char> hidden_;
  std::vector<Rect> showing_;
};

/// The corners of what `quad` covers of `area`, in pixels. They go round a convex shape.
std::vector<Vec2> Overlap(const Quad& quad, const Rect& area);

}  // namespace molarkit
