#pragma once

#include "engine/draw/batch.h"
#include "engine/draw/sprite_textures.h"
#include "engine/draw/text_textures.h"

namespace molarkit {

/// All that painters share from frame to frame. It must not outlive the SDL renderer.
class Graphics {
 public:
  explicit Graphics(SDL_Renderer& renderer) : batch(renderer) {}

  /// `size` is that of the renderer's target, in pixels. A `still` frame is one that is kept as a picture.
  void BeginFrame(Vec2i size, Color background, bool still) {
    sprites.BeginFrame(still);
    texts.BeginFrame();
    batch.BeginFrame(size, background);
  }
  void EndFrame() { batch.EndFrame(); }

  Batch batch;
  SpriteTextures sprites{batch};
  TextTextures texts{batch};
};

}  // namespace molarkit
