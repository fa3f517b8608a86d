/*
 * Keeps a copy of a sprite's pixels in memory and gathers the edits into one rectangle. Callers
 * count rows from the bottom while storage starts at the top, so `IndexOf` and `SetPixel` both
 * flip y. `TakeChanges` hands over the rectangle and empties it.
 */
#include "engine/draw/writable_texture.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/sdl.h"

namespace molarkit {

WritableTexture::WritableTexture(const Sprite& source) : sprite_(source) {
  // The copied sprite may still point at the source's writable texture, so it is turned to this
  // one.
  sprite_.writable_ = this;
  sprite_.opaque_ = false;
  if (source.Writable()) {
    // Copying from memory carries over the edits made to the source so far.
    pixels_ = source.Writable()->pixels_;
    return;
  }
  const Surface picture = LoadPng(source.File(0));
  const auto* first = static_cast<const std::uint32_t*>(picture->pixels);
  sprite_.pixelSize_ = {picture->w, picture->h};
  pixels_.assign(first, first + picture->w * picture->h);
}

Color WritableTexture::GetPixel(Vec2i pixel) const {
  const std::uint32_t argb = Contains(pixel) ? pixels_[IndexOf(pixel)] : 0;
  return Color::Hex(argb, static_cast<float>(argb >> 24) / 255);
}

void WritableTexture::SetPixel(Vec2i pixel, Color color) {
  if (!Contains(pixel)) return;
  const auto byte = [](float channel) {
    return static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
  };
  pixels_[IndexOf(pixel)] = byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);

  const Vec2i fromTop(pixel.x, Size().y - 1 - pixel.y);
  // With a height of 10, a first write at (3, 2) lands in row 7 from the top and gives the region
  // (3, 7) to (4, 8). Later writes only widen it.
  const Region before = changes_.value_or(Region{fromTop, fromTop});
  changes_ = {glm::min(before.min, fromTop), glm::max(before.end, fromTop + 1)};
}

bool WritableTexture::IsClear(Vec2i pixel) const { return !Contains(pixel) || pixels_[IndexOf(pixel)] == 0; }

std::optional<WritableTexture::Region> WritableTexture::TakeChanges() { return std::exchange(changes_, std::nullopt); }

bool WritableTexture::Contains(Vec2i pixel) const {
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x < Size().x && pixel.y < Size().y;
}

size_t WritableTexture::IndexOf(Vec2i pixel) const {
  return static_cast<size_t>((Size().y - 1 - pixel.y) * Size().x + pixel.x);
}

}  // namespace molarkit
