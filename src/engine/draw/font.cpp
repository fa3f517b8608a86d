/*
 * Measures and draws text with two faces opened from the same file. The measuring face stays at
 * one size, so that widths come out in ems and can be remembered by text alone; the other takes
 * whatever size and outline Render is asked for. TTF must be running before either face opens and
 * until both are closed, which the order of the members ensures.
 */
#include "engine/draw/font.h"

#include <utility>

#include "engine/core/run_state.h"
#include "engine/storage/assets.h"

namespace molarkit {
namespace {

constexpr int kMeasuringSize = 256;
constexpr size_t kMostWidthsKept = 2048;

}  // namespace

Font::Library::Library() {
  if (TTF_Init() != 0) ThrowSdlError("cannot draw text");
}

Font& Font::Get() { return RunState<Font>(); }

Font::Font() = default;

Font::Face Font::Open() {
  Face face(OrThrow(TTF_OpenFont(Assets::File("font.ttf").c_str(), kMeasuringSize), "cannot read the font"));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

float Font::Width(std::string_view line) {
  if (const auto known = widths_.find(line); known != widths_.end()) return known->second;
  // The whole cache goes at once when full, which bounds its memory without tracking use.
  if (widths_.size() >= kMostWidthsKept) widths_.clear();
  // TTF needs a terminated string, which a string_view does not promise.
  const std::string text(line);
  int pixels = 0;
  TTF_SizeUTF8(measuring_.get(), text.c_str(), &pixels, nullptr);
  return widths_[text] = static_cast<float>(pixels) / kMeasuringSize;
}

Surface Font::Render(const std::string& line, int size, int outline) {
  // Either change throws the face's glyphs away.
  if (std::exchange(renderingSize_, size) != size) TTF_SetFontSize(rendering_.get(), size);
  if (TTF_GetFontOutline(rendering_.get()) != outline) TTF_SetFontOutline(rendering_.get(), outline);
  const Surface ink(TTF_RenderUTF8_Blended(rendering_.get(), line.c_str(), {255, 255, 255, 255}));
  if (!ink) return nullptr;

  // A clear margin keeps the filter from cutting off letters that reach the edge.
  Surface framed(OrThrow(SDL_CreateRGBSurfaceWithFormat(0, ink->w + 2, ink->h + 2, 32, SDL_PIXELFORMAT_ARGB8888),
                         "cannot draw text"));
  SDL_Rect inside{1, 1, ink->w, ink->h};
  // Copies colour and alpha as they are. Blending onto the clear surface would turn white at half
  // alpha into grey.
  SDL_SetSurfaceBlendMode(ink.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(ink.get(), nullptr, framed.get(), &inside);
  return framed;
}

}  // namespace molarkit
