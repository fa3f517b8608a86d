#pragma once

#include "engine/draw/sprite.h"
#include "engine/ui/widget.h"

namespace molarkit {

/// A sprite that fills a rectangle.
class Image final : public Widget {
 public:
  /// How a part of the image is shown: a bar grows from the left, a dial clockwise from the top.
  enum class Fill { Whole, Bar, Dial };

  /// It is sliced when the sprite has borders.
  explicit Image(const Sprite* sprite = nullptr);

  /// Null shows flat colour.
  const Sprite* sprite;
  Color color;
  SpriteMode mode = SpriteMode::Simple;
  /// Enlarges the borders of a sliced image and the tiles of a tiled one.
  float detailScale = 1;
  /// A simple image is then as large as fits, and centred.
  bool keepsAspect = false;
  Fill fill = Fill::Whole;
  /// 1 or more shows all of it. A sliced bar keeps both of its ends.
  float fillAmount = 1;

  /// One canvas unit to each pixel of the drawing.
  void SetNativeSize();
  void Draw(Painter& painter) const override;

 private:
  void DrawIn(Painter& painter, const Rect& rect) const;
  void DrawBar(Painter& painter, const Rect& rect) const;
  void DrawDial(Painter& painter, const Rect& rect) const;
};

}  // namespace molarkit
