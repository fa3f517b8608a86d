/*
 * Turns sprites, fans, strips and text into quads and triangles in the batch. Sprites, fans and
 * filled rectangles first fade their colour, then leave if nothing would show, then select a
 * material and only then add shapes, since shapes take the material selected last. Local points go
 * through the caller's transform into the world, and through `toPixels_` into the frame. Clips and
 * opacities are stacks whose last element is in force.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>

#include "engine/draw/graphics.h"

namespace molarkit {
namespace {

const Rect kWholePicture{Vec2(0), Vec2(1)};

/// Where the three parts of a nine-slice begin and end along one axis.
struct Cuts {
  std::array<float, 4> local, inPicture;
};

Cuts Cut(float from, float length, float firstBorder, float lastBorder, float spriteLength, float unit) {
  const float borders = (firstBorder + lastBorder) * unit;
  // Borders too long for the rectangle shrink by one factor and meet. With borders of 2 and 2, a
  // unit of 1 and a length of 3, the scale is 0.75 and the cuts are 0, 1.5, 1.5 and 3. The cuts in
  // the picture do not change.
  const float scale = borders > length ? unit * length / borders : unit;
  return {{from, from + firstBorder * scale, from + length - lastBorder * scale, from + length},
          {0, firstBorder / spriteLength, 1 - lastBorder / spriteLength, 1}};
}

Rect Cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, size_t column, size_t row) {
  return {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}};
}

/// How much of the room that is left over lies before the text: 0 at the left or top, 1 at the right or bottom.
template <class Align>
float ShareBefore(Align align) {
  return static_cast<float>(align) / 2;
}

}  // namespace

Painter::Painter(Graphics& graphics, const Rect& view) : graphics_(graphics), clips_{view} {
  const Vec2 scale = Vec2(graphics.batch.FrameSize()) / view.size * Vec2(1, -1);
  // The y scale is negative because pixels count down from the top. In a view from -7.2 to 7.2 on
  // a frame 1440 pixels high, the scale is -100, so 7.2 lands on 0 and -7.2 on 1440.
  toPixels_ = Affine::From(-Vec2(view.min.x, view.Max().y) * scale, 0, scale);
  ApplyClip();
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toWorld, Color color) {
  DrawSprite(sprite, toWorld, sprite.Bounds(), SpriteMode::Simple, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& toWorld, const Rect& rect, SpriteMode mode, Color color,
                         float unit) {
  color = Faded(color);
  const Vec2 stretch = mode == SpriteMode::Simple ? rect.size / sprite.Bounds().size : Vec2(unit);
  // `Use` comes last, so that a hidden sprite asks for no texture. A unit of zero must stop here,
  // because `DrawTiled` divides by the tile's size.
  if (!Shows(toWorld, rect, color) || unit <= 0 || !Use(sprite, toWorld, stretch, color)) return;
  switch (mode) {
    case SpriteMode::Simple:
      return AddQuad(toWorld, rect, kWholePicture, color);
    case SpriteMode::Sliced:
      return DrawSliced(sprite, toWorld, rect, color, unit);
    case SpriteMode::Tiled:
      return DrawTiled(sprite, toWorld, rect, color, unit);
  }
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color, float unit) {
  const SliceBorders borders = sprite.Borders();
  const Cuts x = Cut(rect.min.x, rect.size.x, borders.left, borders.right, sprite.Bounds().size.x, unit);
  const Cuts y = Cut(rect.min.y, rect.size.y, borders.bottom, borders.top, sprite.Bounds().size.y, unit);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Rect cell = Cell(x.local, y.local, column, row);
      // Skips the middle when shrunken borders meet, and the side of a border that is zero.
      if (cell.size.x > 0 && cell.size.y > 0)
        AddQuad(toWorld, cell, Cell(x.inPicture, y.inPicture, column, row), color);
    }
  }
}

void Painter::DrawTiled(const Sprite& sprite, const Affine& toWorld, const Rect& rect, Color color, float unit) {
  const Vec2 tile = sprite.Bounds().size * unit;
  const Vec2i count(glm::ceil(rect.size / tile));
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 offset = Vec2(column, row) * tile;
      // The last column and row are cut, not squeezed. A rectangle 2.5 wide with tiles of 1 gets
      // three columns, and the third is 0.5 wide and shows the left half of the picture.
      const Rect cell{rect.min + offset, glm::min(tile, rect.size - offset)};
      if (IsVisible(toWorld.Bounds(cell))) AddQuad(toWorld, cell, {Vec2(0), cell.size / tile}, color);
    }
  }
}

void Painter::DrawFan(const Sprite* sprite, const Affine& toWorld, const Rect& rect, std::span<const Vec2> fan,
                      Color color) {
  color = Faded(color);
  if (fan.size() < 3 || !Shows(toWorld, rect, color)) return;
  if (!sprite) graphics_.batch.Use({.opaque = color.a >= 1});
  if (sprite && !Use(*sprite, toWorld, rect.size / sprite->Bounds().size, color)) return;

  const auto add = [&](Vec2 point) {
    point = glm::clamp(point, 0.0f, 1.0f);
    return AddCorner(toWorld * (rect.min + rect.size * point), point, color);
  };
  const int hub = add(fan[0]);
  add(fan[1]);
  for (const Vec2 point : fan.subspan(2)) {
    const int corner = add(point);
    // Relies on the batch numbering corners in sequence. Five points make three triangles, which
    // all share the hub.
    graphics_.batch.AddTriangle(hub, corner - 1, corner);
  }
}

void Painter::FillRect(const Affine& toWorld, const Rect& rect, Color color) {
  color = Faded(color);
  if (!Shows(toWorld, rect, color)) return;
  graphics_.batch.Use({.opaque = color.a >= 1});
  AddQuad(toWorld, rect, kWholePicture, color);
}

void Painter::FillStrip(std::span<const ColoredPoint> strip) {
  graphics_.batch.Use({});
  for (size_t i = 0; i < strip.size(); ++i) {
    const int corner = AddCorner(strip[i].position, Vec2(0), Faded(strip[i].color));
    // Each point from the third on closes a triangle with the two before it: four points make
    // 0-1-2 and 1-2-3.
    if (i >= 2) graphics_.batch.AddTriangle(corner - 2, corner - 1, corner);
  }
}

void Painter::DrawText(std::string_view text, const TextStyle& style, const Affine& toWorld, const Rect& box,
                       Color color) {
  color = Faded(color);
  const float pixelsPerEm = style.size * std::max(Length(toWorld.x), Length(toWorld.y)) / PixelSize();
  // Written as a negation so that a NaN size is turned away too.
  if (text.empty() || color.a <= 0 || !(pixelsPerEm >= 1)) return;

  const auto lines = BreakLines(text, style, box.size.x);
  const float lineHeight = style.lineHeight * style.size;
  // Negative when the lines are taller than the box; the text then overflows on the sides that the
  // alignment leaves open.
  const float spareHeight = box.size.y - lineHeight * static_cast<float>(lines.size());
  const auto drawLines = [&](float outline, Color ink) {
    float top = box.Max().y - spareHeight * ShareBefore(style.verticalAlign);
    for (const TextLine& line : lines) {
      const float left = box.min.x + (box.size.x - line.width) * ShareBefore(style.align);
      const Vec2 centre(left + line.width / 2, top - lineHeight / 2);
      // Moves down before the tests below, so that a skipped line still takes up its height.
      top -= lineHeight;
      if (!Shows(toWorld, Rect::Around(centre, Vec2(line.width, lineHeight) + 2 * outline), ink)) continue;
      const auto& picture = graphics_.texts.Get(line.text, pixelsPerEm, outline / style.size);
      if (!picture.texture) continue;
      graphics_.batch.Use({picture.texture.get()});
      AddQuad(toWorld, Rect::Around(centre, picture.size * style.size), kWholePicture, ink);
    }
  };
  // The outlines of all lines go first, so none covers the letters of a neighbouring line. `color`
  // is already faded, so its alpha carries the opacity into the outline.
  if (style.outline > 0) drawLines(style.outline, style.outlineColor.WithAlpha(style.outlineColor.a * color.a));
  drawLines(0, color);
}

void Painter::PushClip(const Rect& worldRect) {
  const Vec2 min = glm::max(worldRect.min, clips_.back().min);
  // Stores the intersection with the clip in force, so popping needs no recomputing. Rectangles
  // that do not meet would give a negative size, which becomes zero.
  clips_.push_back({min, glm::max(glm::min(worldRect.Max(), clips_.back().Max()) - min, 0.0f)});
  ApplyClip();
}

void Painter::PopClip() {
  // The first clip is the view itself and must stay, since `IsVisible` and `ApplyClip` read the
  // last element.
  clips_.pop_back();
  ApplyClip();
}

void Painter::PushOpacity(float opacity) { opacities_.push_back(opacities_.back() * opacity); }
void Painter::PopOpacity() { opacities_.pop_back(); }

bool Painter::Shows(const Affine& toWorld, const Rect& rect, Color color) const {
  const Rect bounds = toWorld.Bounds(rect);
  return color.a > 0 && bounds.size.x > 0 && bounds.size.y > 0 && IsVisible(bounds);
}

bool Painter::Use(const Sprite& sprite, const Affine& toWorld, Vec2 stretch, Color color) {
  // A mirrored stretch is negative, but the level of detail needs a positive length. A transform
  // of length 2, a stretch of 1.5 and pixels of 0.01 give 300 pixels per unit.
  const Vec2 pixelsPerUnit = Vec2(Length(toWorld.x), Length(toWorld.y)) * glm::abs(stretch) / PixelSize();
  Material material = graphics_.sprites.Get(sprite, pixelsPerUnit);
  // An opaque picture must still be blended once its colour is faded.
  material.opaque &= color.a >= 1;
  graphics_.batch.Use(material);
  return material.texture != nullptr;
}

void Painter::AddQuad(const Affine& toWorld, const Rect& rect, const Rect& part, Color color) {
  // The batch counts pictures from the top. A slice of no width is one line of the picture, stretched.
  constexpr float kThinnestPart = 1e-3f;
  const Rect fromTop{{part.min.x, 1 - part.Max().y}, glm::max(part.size, kThinnestPart)};
  const Vec2 scale = rect.size / fromTop.size * Vec2(1, -1);
  // Takes picture coordinates to local ones. For the lowest quarter of a picture on a rectangle
  // from 0 to 1, `fromTop` starts at 0.75, the y scale is -4 and the offset is 4, so 0.75 goes to
  // 1 and 1 goes to 0.
  const Affine toLocal = Affine::From(Vec2(rect.min.x, rect.Max().y) - fromTop.min * scale, 0, scale);
  graphics_.batch.AddQuad({toPixels_ * toWorld * toLocal, fromTop, color});
}

int Painter::AddCorner(Vec2 worldPoint, Vec2 inPicture, Color color) {
  return graphics_.batch.AddCorner(toPixels_ * worldPoint, {inPicture.x, 1 - inPicture.y}, color);
}

void Painter::ApplyClip() {
  const Rect pixels = toPixels_.Bounds(clips_.back());
  // Rounds both edges rather than the size, so clips that share an edge meet on the same pixel.
  // From 10.4 to 20.6 gives 10 to 21, a width of 11.
  graphics_.batch.SetClip({glm::round(pixels.min), glm::round(pixels.Max()) - glm::round(pixels.min)});
}

}  // namespace molarkit
