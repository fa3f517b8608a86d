#include "engine/draw/text_textures.h"

#include <algorithm>

#include "engine/draw/font.h"

namespace molarkit {
namespace {

constexpr size_t kMostBytes = 3 << 20;
constexpr size_t kMostLines = 512;

// In pixels.
constexpr float kSmallestEm = 16, kLargestEm = 512, kWidestLine = 4000;
/// Small letters are rendered larger than they are shown, which keeps them crisp wherever they fall between pixels.
constexpr float kOversampledBelow = 64, kOversampling = 1.35f;

/// Sizes go in steps of half an octave, so that text that grows or pulses is not rendered anew in every frame.
int RenderedSize(float pixelsPerEm, float widthInEms) {
  const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm, kOversampledBelow) * kOversampling);
  const float stepped = std::exp2(std::ceil(2 * std::log2(std::clamp(wanted, kSmallestEm, kLargestEm))) / 2);
  return std::max(1, static_cast<int>(std::min(stepped, kWidestLine / std::max(widthInEms, 1.0f))));
}

}  // namespace

const TextTextures::Line& TextTextures::Get(const std::string& text, float pixelsPerEm, float outline) {
  const int size = RenderedSize(pixelsPerEm, Font::Get().Width(text) + 2 * outline);
  const int stroke = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * size))) : 0;
  const auto [entry, isNew] = lines_.try_emplace({size, stroke, text});
  Line& line = entry->second;
  line.lastDrawn = frame_;
  if (const Surface picture = isNew ? Font::Get().Render(text, size, stroke) : nullptr) {
    line.texture = batch_.MakeTexture({picture->w, picture->h}, picture->pixels, picture->pitch);
    line.size = Vec2(picture->w, picture->h) / static_cast<float>(size);
    line.bytes = static_cast<size_t>(picture->pitch * picture->h);
    bytes_ += line.bytes;
  }
  return line;
}

void TextTextures::BeginFrame() {
  if (bytes_ > kMostBytes || lines_.size() > kMostLines) {
    std::erase_if(lines_, [this](const auto& entry) { return entry.second.lastDrawn < frame_; });
    bytes_ = 0;
    for (const auto& [key, line] : lines_) bytes_ += line.bytes;
  }
  ++frame_;
}

}  // namespace molarkit
