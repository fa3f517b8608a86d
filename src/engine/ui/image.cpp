/*
 * Draws a sprite or flat colour into the widget's rectangle, whole or in part. `Draw` settles the
 * rectangle and then picks the way to fill it; a partial image is a shorter sliced sprite or a fan
 * of points in unit coordinates.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace molarkit {
namespace {

float SideBorders(const Sprite& sprite) { return sprite.Borders().left + sprite.Borders().right; }

/// Where a hand that has made `turns` from the top meets the edge of the unit square.
Vec2 DialEdge(float turns) {
  const Vec2 hand = Rotated({0, 1}, -360 * turns);
  // Dividing by the longer component pushes the hand from the circle out to the square: an eighth
  // of a turn, about (0.71, 0.71), lands on the corner (1, 1).
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

Image::Image(const Sprite* sprite) : sprite(sprite) {
  if (sprite && SideBorders(*sprite) > 0) mode = SpriteMode::Sliced;
}

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->Bounds().size * kPixelsPerUnit);
}

void Image::Draw(Painter& painter) const {
  Rect rect = GetRect().LocalRect();
  if (sprite && keepsAspect) {
    const Vec2 room = rect.size / sprite->Bounds().size;
    // The smaller ratio is the largest scale at which both sides fit.
    rect = Rect::Around(rect.Centre(), sprite->Bounds().size * std::min(room.x, room.y));
  }
  if (fill == Fill::Whole || fillAmount >= 1) return DrawIn(painter, rect);
  if (fillAmount > 0) fill == Fill::Bar ? DrawBar(painter, rect) : DrawDial(painter, rect);
}

void Image::DrawIn(Painter& painter, const Rect& rect) const {
  if (!sprite) return painter.FillRect(GetNode().ToWorld(), rect, color);
  painter.DrawSprite(*sprite, GetNode().ToWorld(), rect, mode, color, kPixelsPerUnit * detailScale);
}

void Image::DrawBar(Painter& painter, const Rect& rect) const {
  if (sprite && mode == SpriteMode::Sliced) {
    // The bar shrinks to its two borders, not to nothing: with ends of 40 in a width of 200, half
    // full is 120 wide.
    const float ends = SideBorders(*sprite) * kPixelsPerUnit * detailScale;
    return DrawIn(painter, {rect.min, {Lerp(ends, rect.size.x, fillAmount), rect.size.y}});
  }
  const Vec2 fan[] = {{0, 0}, {fillAmount, 0}, {fillAmount, 1}, {0, 1}};
  painter.DrawFan(sprite, GetNode().ToWorld(), rect, fan, color);
}

void Image::DrawDial(Painter& painter, const Rect& rect) const {
  std::vector<Vec2> fan = {Vec2(0.5f), DialEdge(0)};
  // Corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn, and only those already passed are added. Half
  // full gives the centre, top middle, two right corners and bottom middle.
  for (float corner = 0.125f; corner < fillAmount; corner += 0.25f) fan.push_back(DialEdge(corner));
  fan.push_back(DialEdge(fillAmount));
  painter.DrawFan(sprite, GetNode().ToWorld(), rect, fan, color);
}

}  // namespace molarkit
