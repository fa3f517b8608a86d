/*
 * Scans a picture once, in blocks of 8 by 8 pixels, and keeps running totals of the blocks with
 * ink and the solid ones. In can then judge a rectangle of any size from four of these totals,
 * without touching the pixels again.
 */
#include "engine/draw/coverage.h"

#include <algorithm>

#include <SDL_surface.h>

namespace molarkit {

// The totals begin with a row of zeros, and each later row with one zero, so SumTo needs no
// special case at the edges. Partial blocks count: 20 pixels make 3.
Coverage::Coverage(const SDL_Surface& picture)
    : pixels_(picture.w, picture.h), blocks_((pixels_ + (kBlock - 1)) / kBlock), sums_(blocks_.x + 1, Vec2i(0)) {
  for (int row = 0; row < blocks_.y; ++row) {
    Vec2i inRow(0);
    sums_.push_back(inRow);
    for (int column = 0; column < blocks_.x; ++column) {
      const int right = std::min((column + 1) * kBlock, picture.w), bottom = std::min((row + 1) * kBlock, picture.h);
      Uint32 any = 0, all = ~0u;
      for (int y = row * kBlock; y < bottom; ++y) {
        const auto* line = static_cast<const Uint32*>(picture.pixels) + y * picture.w;
        for (int x = column * kBlock; x < right; ++x) {
          any |= line[x];
          all &= line[x];
        }
      }
      inRow += Vec2i(any >> 24 != 0, all >> 24 == 255);
      // The total above was pushed one row earlier; adding this row's count so far completes the
      // entry.
      sums_.push_back(SumTo(column + 1, row) + inRow);
    }
  }
}

Coverage::Kind Coverage::In(const Rect& part) const {
  // The filter reaches one pixel further.
  const auto blockAt = [this](float share, int axis, float reach) {
    const auto side = static_cast<float>(pixels_[axis]);
    return static_cast<int>(std::clamp(share * side + reach, 0.0f, side - 1)) / kBlock;
  };
  // The right and bottom ends are exclusive. On a side of 64, a share of 0.5 reaches from pixel 31
  // to 33, so a part that is just this point covers blocks 3 and 4.
  const int left = blockAt(part.min.x, 0, -1), right = blockAt(part.Max().x, 0, 1) + 1;
  const int top = blockAt(part.min.y, 1, -1), bottom = blockAt(part.Max().y, 1, 1) + 1;
  // The top left corner is subtracted twice, so it is added back once.
  const Vec2i sum = SumTo(right, bottom) - SumTo(left, bottom) - SumTo(right, top) + SumTo(left, top);
  if (sum.x == 0) return Kind::Clear;
  return sum.y == (right - left) * (bottom - top) ? Kind::Solid : Kind::Mixed;
}

}  // namespace molarkit
