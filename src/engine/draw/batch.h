#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/sdl.h"
#include "engine/draw/occlusion.h"

namespace molarkit {

/// What triangles are filled with. It must last until the end of the frame.
struct Material {
  /// Null for flat colour.
  SDL_Texture* texture = nullptr;
  /// Optional.
  const Coverage* coverage = nullptr;
  /// Drawn without blending.
  bool opaque = false;

  bool operator==(const Material&) const = default;
};

/// Collects a frame's triangles, leaves out the hidden parts of large quads, and hands SDL all that follow each other
/// with one material in one call. Points are pixels from the top left.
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

  /// `size` is that of the renderer's target.
  void BeginFrame(Vec2i size, Color background);
  void EndFrame();
  Vec2i FrameSize() const { return frameSize_; }

  // These two hold for all that follows.
  void Use(const Material& material);
  /// In whole pixels.
  void SetClip(const Rect& clip);

  void AddQuad(const Quad& quad);
  /// Returns the corner's index, which holds until anything but a corner or a triangle is added or set.
  int AddCorner(Vec2 point, Vec2 inPicture, Color color);
  void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

  /// Turns pixels that were read back from a frame into straight colours.
  static void Unpremultiply(SDL_Surface& frame);

 private:
  /// One call of SDL. Its indices count from its first corner.
  struct Call {
    Material material;
    Rect clip;
    /// A large quad gets its triangles at the end of the frame, when it is known what lies in front of it.
    std::optional<Quad> waiting;
    size_t firstCorner = 0, endCorner = 0, firstIndex = 0, endIndex = 0;
  };

  void Open(Call& call);
  void Close(Call& call);
  void NextCall(const Material& material, const Rect& clip);
  void AddConvex(std::span<const Vec2> points, const Affine& toPicture, Color color);
  void Submit(const Call& call);
  SDL_Color Encode(Color color) const;

  SDL_Renderer& renderer_;
  SDL_BlendMode blending_;
  /// SDL's own rasteriser neither blends premultiplied colour nor joins the pieces of a quad without seams.
  bool isFallback_;

  Vec2i frameSize_{1};
  Occlusion occlusion_;
  std::vector<Call> calls_;
  std::vector<SDL_Vertex> corners_;
  std::vector<int> indices_;
  size_t firstOpenCorner_ = 0;
};

}  // namespace molarkit
