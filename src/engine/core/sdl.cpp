#include "engine/core/sdl.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace molarkit {

void ThrowSdlError(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

SdlSubsystem::SdlSubsystem(Uint32 flag, std::string_view failure) : flag_(flag) {
  if (SDL_InitSubSystem(flag) != 0) ThrowSdlError(failure);
}

Surface LoadPng(const std::string& path) {
  const std::string failure = "cannot read " + path;
  const Surface file(OrThrow(IMG_Load(path.c_str()), failure));
  return Surface(OrThrow(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), failure));
}

}  // namespace molarkit
