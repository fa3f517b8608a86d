#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/sdl.h"

namespace molarkit {

/// Collects triangles, and hands those that share a texture to SDL in one call. Points are pixels from the top left.
///
/// Colours come in straight. They are premultiplied on the way wherever SDL can blend that, which keeps dark fringes
/// off filtered edges.
class Batch {
 public:
  explicit Batch(SDL_Renderer& renderer);

  /// A texture of straight 0xAARRGGBB pixels.
  Texture MakeTexture(Vec2i size, const void* pixels, int pitch);
  /// Replaces `area`; `pixels` points at its first one.
  void Upload(SDL_Texture& texture, const SDL_Rect& area, const void* pixels, int pitch);

  /// For the triangles that follow; null for flat colour. Opaque triangles are drawn without blending.
  void Use(SDL_Texture* texture, bool opaque);
  /// Returns the corner's index, which holds until the next `Use`.
  int AddCorner(Vec2 point, Vec2 uv, Color color);
  void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

  void SetClip(const std::optional<SDL_Rect>& clip);
  void Clear(Color color);
  void Flush();

  /// Turns pixels that were read back from a frame into straight colours.
  static void Unpremultiply(SDL_Surface& frame);

 private:
  SDL_Color Encode(Color color) const;

  SDL_Renderer& renderer_;
  SDL_BlendMode blending_;
  bool premultiplies_;

  SDL_Texture* texture_ = nullptr;
  bool opaque_ = false;
  std::vector<SDL_Vertex> corners_;
  std::vector<int> indices_;
};

}  // namespace molarkit
