/*
 * Records a frame as a list of calls, each with a material, a clip and a range in the shared
 * corner and index arrays, and plays them to SDL in EndFrame. Small quads and loose triangles get
 * their corners at once. A large quad only reserves its place in the list; EndFrame visits these
 * from front to back, asks the occlusion grid what still shows, and appends triangles for that.
 * Submission then runs from back to front, so the late triangles still appear in drawing order.
 */
#include "engine/draw/batch.h"

#include <algorithm>

namespace molarkit {
namespace {

// The result is source + destination * (1 - source alpha), for colour and alpha alike. The source
// is not multiplied by its alpha again, as that has already been done.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The determinant of the transform is the area of the whole picture in pixels, and the part takes
// its share of it. The limit is 96 * 96 = 9216 pixels; below that a quad goes out whole.
bool IsWorthCutting(const Quad& quad) {
  constexpr float kSmallestSide = 4 * Occlusion::kCell;
  const Affine& to = quad.toPixels;
  // The slanting edge between two slices or tiles would crack if each side were cut in other places.
  const bool mayCrack = (to.x.y != 0 || to.y.x != 0) && quad.part.size != Vec2(1);
  const float area = std::abs(to.x.x * to.y.y - to.x.y * to.y.x) * quad.part.size.x * quad.part.size.y;
  return !mayCrack && area >= kSmallestSide * kSmallestSide;
}

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

// Setting the blend mode doubles as the test of whether the renderer supports it. blending_ must
// stay declared before isFallback_, whose initialiser reads it.
Batch::Batch(SDL_Renderer& renderer)
    : renderer_(renderer),
      blending_(PremultipliedBlending()),
      isFallback_(SDL_SetRenderDrawBlendMode(&renderer, blending_) != 0) {
  if (isFallback_) blending_ = SDL_BLENDMODE_BLEND;
}

Texture Batch::MakeTexture(Vec2i size, const void* pixels, int pitch) {
  Texture texture(
      OrThrow(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
              "cannot make a texture"));
  // Filtering straight colours would darken every edge.
  SDL_SetTextureScaleMode(texture.get(), isFallback_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  Upload(*texture, {0, 0, size.x, size.y}, pixels, pitch);
  return texture;
}

void Batch::Upload(SDL_Texture& texture, const SDL_Rect& area, const void* pixels, int pitch) {
  if (isFallback_) {
    SDL_UpdateTexture(&texture, &area, pixels, pitch);
    return;
  }
  // In bands, so that a backdrop is not held in memory a third time.
  constexpr int kBandHeight = 128;
  // One buffer serves all bands, so it is sized for the tallest: an area 300 rows high goes up as
  // 128, 128 and 44 rows.
  std::vector<Uint32> converted(static_cast<size_t>(area.w * std::min(area.h, kBandHeight)));
  const int convertedPitch = area.w * static_cast<int>(sizeof(Uint32));
  for (int row = 0; row < area.h; row += kBandHeight) {
    const SDL_Rect band{area.x, area.y + row, area.w, std::min(area.h - row, kBandHeight)};
    SDL_PremultiplyAlpha(band.w, band.h, SDL_PIXELFORMAT_ARGB8888, static_cast<const Uint8*>(pixels) + row * pitch,
                         pitch, SDL_PIXELFORMAT_ARGB8888, converted.data(), convertedPitch);
    SDL_UpdateTexture(&texture, &band, converted.data(), convertedPitch);
  }
}

void Batch::BeginFrame(Vec2i size, Color background) {
  const SDL_Color encoded = Encode(background);
  SDL_SetRenderDrawColor(&renderer_, encoded.r, encoded.g, encoded.b, encoded.a);
  SDL_RenderClear(&renderer_);
  frameSize_ = size;
  // The arrays are emptied before Open, which takes their sizes as the start of the first call.
  // From here on calls_ is never empty, which the methods that use calls_.back() rely on.
  corners_.clear();
  indices_.clear();
  calls_.assign(1, {.clip = {Vec2(0), Vec2(size)}});
  Open(calls_.back());
}

// The last call is still open and must be closed before the waiting quads append their corners, or
// it would take those in as well.
void Batch::EndFrame() {
  Close(calls_.back());
  occlusion_.Reset(frameSize_);
  // Front to back, because a quad can only be hidden by what Add has already seen. Only waiting
  // quads take part, so small ones neither hide anything nor are hidden.
  for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
    if (!call->waiting) continue;
    const Quad& quad = *call->waiting;
    Open(*call);
    for (const Rect& area : occlusion_.Add(quad, call->material.coverage, call->material.opaque, call->clip)) {
      AddConvex(Overlap(quad, area), quad.toPixels.Inverse(), quad.color);
    }
    Close(*call);
  }
  for (const Call& call : calls_) Submit(call);
}

void Batch::Use(const Material& material) {
  if (material != calls_.back().material) NextCall(material, calls_.back().clip);
}

void Batch::SetClip(const Rect& clip) { NextCall(calls_.back().material, clip); }

void Batch::AddQuad(const Quad& quad) {
  if (!isFallback_ && IsWorthCutting(quad)) {
    // The quad gets a call to itself, whose empty range EndFrame replaces. The second NextCall
    // opens a fresh one, so that what follows is drawn over the quad.
    NextCall(calls_.back().material, calls_.back().clip);
    calls_.back().waiting = quad;
    return NextCall(calls_.back().material, calls_.back().clip);
  }
  const auto add = [&](Vec2 inPicture) { return AddCorner(quad.toPixels * inPicture, inPicture, quad.color); };
  const Vec2 min = quad.part.min, max = quad.part.Max();
  const int corners[] = {add(min), add({max.x, min.y}), add(max), add({min.x, max.y})};
  AddTriangle(corners[0], corners[1], corners[2]);
  AddTriangle(corners[0], corners[2], corners[3]);
}

int Batch::AddCorner(Vec2 point, Vec2 inPicture, Color color) {
  // Corners of cut quads come from an inverse transform, and rounding may put them slightly
  // outside the picture.
  const SDL_FPoint uv{std::clamp(inPicture.x, 0.0f, 1.0f), std::clamp(inPicture.y, 0.0f, 1.0f)};
  corners_.push_back({{point.x, point.y}, Encode(color), uv});
  // Counted from the open call's first corner, since Submit passes SDL a pointer to that one. With
  // the call opened at 8 and 10 corners now stored, the result is 1.
  return static_cast<int>(corners_.size() - 1 - firstOpenCorner_);
}

void Batch::AddConvex(std::span<const Vec2> points, const Affine& toPicture, Color color) {
  for (int i = 0; i < std::ssize(points); ++i) {
    const int corner = AddCorner(points[i], toPicture * points[i], color);
    // A fan round the first point, which works because the corners are added in sequence: four
    // points give 0 1 2 and 0 2 3. Fewer than three give nothing.
    if (i >= 2) AddTriangle(corner - i, corner - 1, corner);
  }
}

void Batch::Open(Call& call) {
  call.firstCorner = firstOpenCorner_ = corners_.size();
  call.firstIndex = indices_.size();
}

void Batch::Close(Call& call) {
  call.endCorner = corners_.size();
  call.endIndex = indices_.size();
}

void Batch::NextCall(const Material& material, const Rect& clip) {
  Close(calls_.back());
  // Both arguments may refer to calls_.back(). The new call copies them before push_back can move
  // the storage.
  calls_.push_back({material, clip});
  Open(calls_.back());
}

void Batch::Submit(const Call& call) {
  const Vec2i corner(call.clip.min), size(call.clip.size);
  // Calls without triangles are common, as each change of clip or material and each large quad
  // opens a new one.
  if (call.endIndex == call.firstIndex || size.x <= 0 || size.y <= 0) return;
  const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
  SDL_RenderSetClipRect(&renderer_, size == frameSize_ ? nullptr : &clip);

  SDL_Texture* texture = call.material.texture;
  const SDL_BlendMode blending = call.material.opaque ? SDL_BLENDMODE_NONE : blending_;
  // SDL takes the blend mode from the texture if there is one, and from the renderer's drawing
  // state otherwise.
  texture ? SDL_SetTextureBlendMode(texture, blending) : SDL_SetRenderDrawBlendMode(&renderer_, blending);
  SDL_RenderGeometry(&renderer_, texture, &corners_[call.firstCorner],
                     static_cast<int>(call.endCorner - call.firstCorner), &indices_[call.firstIndex],
                     static_cast<int>(call.endIndex - call.firstIndex));
}

// Walks the pixels as one run, so the surface must have 32-bit pixels and no gap between its rows.
void Batch::Unpremultiply(SDL_Surface& frame) {
  for (Uint32& pixel : std::span(static_cast<Uint32*>(frame.pixels), static_cast<size_t>(frame.w * frame.h))) {
    const Uint32 alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    // At alpha 128 a stored 64 becomes 64 * 255 / 128 = 127. The cap keeps a channel that exceeds
    // its alpha from spilling into the next one.
    const auto straight = [&](int shift) { return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift; };
    pixel = alpha << 24 | straight(16) | straight(8) | straight(0);
  }
}

// Red at half alpha becomes (128, 0, 0, 128), or stays (255, 0, 0, 128) in the fallback, which
// blends straight colours.
SDL_Color Batch::Encode(Color color) const {
  const float weight = isFallback_ ? 1 : std::clamp(color.a, 0.0f, 1.0f);
  return {ToByte(color.r * weight), ToByte(color.g * weight), ToByte(color.b * weight), ToByte(color.a)};
}

}  // namespace molarkit
