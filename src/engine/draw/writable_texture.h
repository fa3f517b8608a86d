#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/draw/sprite.h"

namespace molarkit {

/// A copy of a sprite's finest level whose pixels can be changed, with or without a window.
/// Rows count from the bottom. Pixels outside it read as clear and ignore writes.
class WritableTexture final : public Tracked {
 public:
  /// The pixels from `min` up to but not including `end`.
  struct Region {
    Vec2i min, end;
  };

  explicit WritableTexture(const Sprite& source);

  Vec2i Size() const { return sprite_.PixelSize(); }
  Color GetPixel(Vec2i pixel) const;
  void SetPixel(Vec2i pixel, Color color);
  /// It holds what `Clear` writes: transparent black. A pixel of alpha 0 in another colour is not clear.
  bool IsClear(Vec2i pixel) const;
  void Clear(Vec2i pixel) { SetPixel(pixel, {0, 0, 0, 0}); }

  /// Has the source's bounds, and lives as long as this texture.
  const Sprite* AsSprite() const { return &sprite_; }

  // For drawing.
  /// Straight colours as 0xAARRGGBB, row by row from the top.
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  /// What has changed since the last call, with rows from the top.
  std::optional<Region> TakeChanges();

 private:
  bool Contains(Vec2i pixel) const;
  size_t IndexOf(Vec2i pixel) const;

  Sprite sprite_;
  std::vector<std::uint32_t> pixels_;
  std::optional<Region> changes_;
};

}  // namespace molarkit
