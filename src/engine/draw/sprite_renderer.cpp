/*
 * Drawing and world bounds both start from the same local rectangle, so they agree.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace molarkit {

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const Rect own = sprite->Bounds();
  // An own span of -1 to 3 resized to 8 becomes -2 to 6.
  return mode == SpriteMode::Simple ? own : Rect{own.min / own.size * size, size};
}

Rect SpriteRenderer::Bounds() const { return GetNode().ToWorld().Bounds(LocalBounds()); }

void SpriteRenderer::Draw(Painter& painter) {
  if (sprite) painter.DrawSprite(*sprite, GetNode().ToWorld(), LocalBounds(), mode, color);
}

}  // namespace molarkit
