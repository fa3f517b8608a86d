#pragma once

#include "engine/draw/renderer.h"
#include "engine/draw/sprite.h"

namespace molarkit {

/// Shows a sprite with its origin on the node.
class SpriteRenderer final : public Renderer {
 public:
  explicit SpriteRenderer(const Sprite* sprite = nullptr, int order = 0)
      : Renderer(order), sprite(sprite), size(sprite ? sprite->Bounds().size : Vec2(1)) {}

  /// Null shows nothing.
  const Sprite* sprite;
  SpriteMode mode = SpriteMode::Simple;
  /// What a sliced or tiled sprite fills, in the node's space. The origin keeps its relative place in it.
  Vec2 size;

  /// What is covered, in the node's space.
  Rect LocalBounds() const;
  /// The upright rectangle round it, in the world.
  Rect Bounds() const;

  void Draw(Painter& painter) override;
};

}  // namespace molarkit
