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
    frameSize_ = size;
    sprites.BeginFrame(still);
    texts.BeginFrame();
    batch.SetClip(std::nullopt);
    batch.Clear(background);
  }
  void EndFrame() { batch.Flush(); }
  Vec2i FrameSize() const { return frameSize_; }

  Batch batch;
  SpriteTextures sprites{batch};
  TextTextures texts{batch};

 private:
  Vec2i frameSize_{1};
};

}  // namespace molarkit
