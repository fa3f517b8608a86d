#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/draw/text.h"

namespace molarkit {

class Graphics;

struct ColoredPoint {
  Vec2 position;
  Color color;
};

/// Draws one view of the world, back to front. Shapes are given in a local space and come with the transform that
/// takes it into the world, usually `Node::ToWorld`. What is off screen or fully transparent costs no texture.
class Painter {
 public:
  /// `view` is the part of the world that fills the frame that `graphics` has begun.
  Painter(Graphics& graphics, const Rect& view);

  /// At its own size, with its origin on the local origin.
  void DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color = {});
  /// Filling `rect`. `unit` is the local length of one unit of the sprite's borders or tiles: `kPixelsPerUnit` under a
  /// canvas. Borders that do not fit shrink in proportion. Tiles begin at the lower left.
  void DrawSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect, SpriteMode mode, Color color = {},
                  float unit = 1);
  /// A part of the sprite stretched over `rect`, for bars and dials: the fan of triangles round `fan[0]`, whose points
  /// run from (0, 0) at the lower left of `rect` to (1, 1). Without a sprite it is flat colour.
  void DrawFan(const Sprite* sprite, const Affine& toWorld, const Rect& rect, std::span<const Vec2> fan,
               Color color = {});
  void FillRect(const Affine& toWorld, const Rect& rect, Color color);
  /// A strip of triangles in the world, shaded from point to point.
  void FillStrip(std::span<const ColoredPoint> strip);
  /// Aligned in `box`, which it may overflow.
  void DrawText(std::string_view text, const TextStyle& style, const Affine& toWorld, const Rect& box, Color color);

  /// Until the matching pop, nothing is drawn outside `worldRect`. Clips nest.
  void PushClip(const Rect& worldRect);
  void PopClip();
  /// Until the matching pop, every alpha is multiplied by `opacity`.
  void PushOpacity(float opacity);
  void PopOpacity();

  /// Whether any of `worldRect` is in the view and the clip.
  bool IsVisible(const Rect& worldRect) const { return clips_.back().Overlaps(worldRect); }
  /// The side of one pixel, in the world.
  float PixelSize() const { return 1 / toPixels_.x.x; }

 private:
  bool Shows(const Affine& toWorld, const Rect& rect, Color color) const;
  Color Faded(Color color) const { return color.WithAlpha(color.a * opacities_.back()); }
  /// Makes `sprite` the picture of the shapes that follow, when one of its units is `stretch` local units long.
  /// False when it cannot be drawn.
  bool Use(const Sprite& sprite, const Affine& toWorld, Vec2 stretch, Color color);
  void DrawSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color, float unit);
  void DrawTiled(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color, float unit);
  /// `part` is the share of the picture that is shown, from its lower left.
  void AddQuad(const Affine& toWorld, const Rect& rect, const Rect& part, Color color);
  int AddCorner(Vec2 worldPoint, Vec2 inPicture, Color color);
  void ApplyClip();

  Graphics& graphics_;
  Affine toPixels_;
  std::vector<Rect> clips_;
  std::vector<float> opacities_{1};
};

}  // namespace molarkit
