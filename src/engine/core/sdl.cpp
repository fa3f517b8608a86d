/*
 * Ties SDL's subsystems, the redirected error stream and loaded pictures to the lifetime of C++
 * objects, and turns SDL failures into exceptions.
 */
#include "engine/core/sdl.h"

#include <stdexcept>

#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace molarkit {

void ThrowSdlError(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

// The copy made by dup is the only way back to the real stream, so without it nothing is
// redirected. The destructor puts it back.
QuietProbing::QuietProbing() : stderr_(dup(STDERR_FILENO)) {
  const int nowhere = stderr_ < 0 ? -1 : open("/dev/null", O_WRONLY);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

QuietProbing::~QuietProbing() {
  if (stderr_ < 0) return;
  dup2(stderr_, STDERR_FILENO);
  close(stderr_);
}

SdlSubsystem::SdlSubsystem(Uint32 flag, std::string_view failure) : flag_(flag) {
  const QuietProbing quiet;
  // A throw here skips the destructor of SdlSubsystem, so SDL_QuitSubSystem runs only for a part
  // that did start.
  if (SDL_InitSubSystem(flag) != 0) ThrowSdlError(failure);
}

Surface LoadPng(const std::string& path) {
  const std::string failure = "cannot read " + path;
  const Surface file(OrThrow(IMG_Load(path.c_str()), failure));
  return Surface(OrThrow(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), failure));
}

}  // namespace molarkit
