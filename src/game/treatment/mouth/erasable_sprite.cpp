/*
 * Rubs a sprite out by clearing pixels in a writable copy of its picture. World points are mapped
 * through the collider's bounds to pixels, and successive points are joined into strokes. The
 * counts of cleared and total pixels tell how far the work has come.
 */
#include "game/treatment/mouth/erasable_sprite.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace molarkit {

void ErasePartImage::LoadPixels() {
  // A second run would replace the erased texture and add to the total again.
  if (texture_) return;
  auto& render = GetNode().Require<SpriteRenderer>();
  render.sprite = texture_.emplace(*render.sprite).AsSprite();
  for (int y = 0; y < texture_->Size().y; ++y) {
    for (int x = 0; x < texture_->Size().x; ++x) totalPixel_ += !texture_->IsClear({x, y});
  }
}

int ErasePartImage::TotalPixel() {
  LoadPixels();
  return totalPixel_;
}

void ErasePartImage::Clear(Vec2 hitPoint, int size) {
  LoadPixels();
  const Rect bounds = boxCollider->Bounds();
  if (bounds.size.x <= 0 || bounds.size.y <= 0) return;
  const Vec2i pixel((hitPoint - bounds.min) * Vec2(texture_->Size()) / bounds.size);
  // The first touch erases a disc around one pixel. Later ones erase the way from the last pixel,
  // and a pointer resting on the same pixel costs nothing.
  if (!Drawing || pixel != lastPos_) Erase(Drawing ? lastPos_ : pixel, pixel, size);
  lastPos_ = pixel;
  Drawing = true;
}

void ErasePartImage::Erase(Vec2i from, Vec2i to, int radius) {
  const Vec2i first = glm::clamp(glm::min(from, to) - radius, Vec2i(0), texture_->Size());
  const Vec2i end = glm::clamp(glm::max(from, to) + radius, Vec2i(0), texture_->Size());
  const Vec2 stroke(to - from);
  const float strokeSquared = glm::dot(stroke, stroke);
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      // Skipping clear pixels keeps overlapping strokes from counting one twice.
      if (texture_->IsClear({x, y})) continue;
      Vec2 away(Vec2i(x, y) - from);
      // Leaves the offset from the nearest point of the stroke. For a stroke from (0,0) to (10,0),
      // pixel (4,3) projects to 0.4 and keeps (0,3), so a radius of 3 clears it.
      if (strokeSquared > 0) away -= stroke * glm::clamp(glm::dot(away, stroke) / strokeSquared, 0.0f, 1.0f);
      if (glm::dot(away, away) > static_cast<float>(radius * radius)) continue;
      texture_->Clear({x, y});
      ++clearPixelCnt_;
    }
  }
}

void ErasePartImage::Hide() { tween::Fade(GetNode().Require<SpriteRenderer>(), 0, 0.5f); }

}  // namespace molarkit
