#include "engine/draw/batch.h"

#include <algorithm>
#include <span>

namespace molarkit {
namespace {

SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

Batch::Batch(SDL_Renderer& renderer)
    : renderer_(renderer),
      blending_(PremultipliedBlending()),
      premultiplies_(SDL_SetRenderDrawBlendMode(&renderer, blending_) == 0) {
  if (!premultiplies_) blending_ = SDL_BLENDMODE_BLEND;
}

Texture Batch::MakeTexture(Vec2i size, const void* pixels, int pitch) {
  Texture texture(
      OrThrow(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
              "cannot make a texture"));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  Upload(*texture, {0, 0, size.x, size.y}, pixels, pitch);
  return texture;
}

void Batch::Upload(SDL_Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) {
  if (!premultiplies_) {
    SDL_UpdateTexture(&texture, &area, pixels, pitch);
    return;
  }
  const auto converted = std::make_unique_for_overwrite<Uint32[]>(static_cast<size_t>(area.w * area.h));
  const int convertedPitch = area.w * static_cast<int>(sizeof(Uint32));
  SDL_PremultiplyAlpha(area.w, area.h, SDL_PIXELFORMAT_ARGB8888, pixels, pitch, SDL_PIXELFORMAT_ARGB8888,
                       converted.get(), convertedPitch);
  SDL_UpdateTexture(&texture, &area, converted.get(), convertedPitch);
}

void Batch::Use(SDL_Texture* texture, bool opaque) {
  if (texture == texture_ && opaque == opaque_) return;
  Flush();
  texture_ = texture;
  opaque_ = opaque;
}

int Batch::AddCorner(Vec2 point, Vec2 uv, Color color) {
  corners_.push_back({{point.x, point.y}, Encode(color), {uv.x, uv.y}});
  return static_cast<int>(corners_.size()) - 1;
}

void Batch::SetClip(const std::optional<SDL_Rect>& clip) {
  Flush();
  SDL_RenderSetClipRect(&renderer_, clip ? &*clip : nullptr);
}

void Batch::Clear(Color color) {
  const SDL_Color encoded = Encode(color);
  SDL_SetRenderDrawColor(&renderer_, encoded.r, encoded.g, encoded.b, encoded.a);
  SDL_RenderClear(&renderer_);
}

void Batch::Flush() {
  if (!indices_.empty()) {
    const SDL_BlendMode blending = opaque_ ? SDL_BLENDMODE_NONE : blending_;
    texture_ ? SDL_SetTextureBlendMode(texture_, blending) : SDL_SetRenderDrawBlendMode(&renderer_, blending);
    SDL_RenderGeometry(&renderer_, texture_, corners_.data(), static_cast<int>(corners_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  corners_.clear();
  indices_.clear();
}

void Batch::Unpremultiply(SDL_Surface& frame) {
  for (Uint32& pixel : std::span(static_cast<Uint32*>(frame.pixels), static_cast<size_t>(frame.w * frame.h))) {
    const Uint32 alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    const auto straight = [&](int shift) { return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift; };
    pixel = alpha << 24 | straight(16) | straight(8) | straight(0);
  }
}

SDL_Color Batch::Encode(Color color) const {
  const float weight = premultiplies_ ? std::clamp(color.a, 0.0f, 1.0f) : 1;
  return {ToByte(color.r * weight), ToByte(color.g * weight), ToByte(color.b * weight), ToByte(color.a)};
}

}  // namespace molarkit
