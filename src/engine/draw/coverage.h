#pragma once

#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;

namespace molarkit {

/// Knows roughly where a picture is clear and where it is solid.
class Coverage {
 public:
  enum class Kind { Clear, Mixed, Solid };

  /// From 0xAARRGGBB pixels.
  explicit Coverage(const SDL_Surface& picture);

  /// What filtering gives anywhere in `part`, which runs from (0, 0) at the top left to (1, 1). In doubt it is mixed.
  Kind In(const Rect& part) const;

 private:
  static constexpr int kBlock = 8;

  /// The blocks above and to the left of a block's corner: how many hold ink (x), and how many are solid (y).
  Vec2i SumTo(int column, int row) const { return sums_[static_cast<size_t>(row * (blocks_.x + 1) + column)]; }

  Vec2i pixels_, blocks_;
  std::vector<Vec2i> sums_;
};

}  // namespace molarkit
