#pragma once

#include "engine/draw/sprite_renderer.h"

/// Resizes a sprite without stretching its details.
namespace molarkit::SpriteRendererExtend {

/// The sprite is drawn sliced from now on.
inline void SetSize(SpriteRenderer& renderer, Vec2 size) {
  renderer.mode = SpriteMode::Sliced;
  renderer.size = size;
}
inline void SetSize(SpriteRenderer& renderer, float x, float y) { SetSize(renderer, {x, y}); }

/// A sprite that was drawn simply is tiled from now on.
inline void SetSizeAlong(SpriteRenderer& renderer, int axis, float length) {
  if (renderer.mode == SpriteMode::Simple) renderer.mode = SpriteMode::Tiled;
  renderer.size[axis] = length;
}
inline void SetSizeX(SpriteRenderer& renderer, float x) { SetSizeAlong(renderer, 0, x); }
inline void SetSizeY(SpriteRenderer& renderer, float y) { SetSizeAlong(renderer, 1, y); }

}  // namespace molarkit::SpriteRendererExtend
