#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

namespace molarkit {

template <auto release>
struct ReleaseWith {
  void operator()(auto* resource) const { release(resource); }
};

/// Owns something that one of SDL's libraries made, and hands it to `release` in the end.
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// Throws `what`, followed by SDL's reason.
[[noreturn]] void ThrowSdlError(std::string_view what);

template <class T>
T* OrThrow(T* result, std::string_view what) {
  if (!result) ThrowSdlError(what);
  return result;
}

/// Drops what is written to the standard error stream while it lives. The libraries that SDL tries in turn, in search
/// of a display or a loudspeaker, complain there at length.
class QuietProbing {
 public:
  QuietProbing();
  QuietProbing(const QuietProbing&) = delete;
  QuietProbing& operator=(const QuietProbing&) = delete;
  ~QuietProbing();

 private:
  int stderr_;
};

/// Keeps a part of SDL running.
class SdlSubsystem {
 public:
  /// Throws `failure` when it does not start.
  SdlSubsystem(Uint32 flag, std::string_view failure);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() { SDL_QuitSubSystem(flag_); }

 private:
  Uint32 flag_;
};

/// The pixels of a PNG file as straight 0xAARRGGBB, with no gap between the rows. Throws when it cannot be read.
Surface LoadPng(const std::string& path);

}  // namespace molarkit
