#pragma once

#include <optional>

#include <SDL_events.h>

#include "engine/input/input.h"

namespace molarkit {

/// Feeds `Input` from a window's events. The left button or the first finger, whichever is down first, is the pointer
/// until it lets go; the events that SDL makes up for the one from the other are ignored.
class WindowInput {
 public:
  /// `windowSize` is in the units of mouse events.
  void Handle(const SDL_Event& event, Vec2i windowSize);
  /// Ends the touch, if there is one, without a tap.
  void Cancel();

 private:
  struct Holder {
    SDL_TouchID device;
    SDL_FingerID finger;
    bool operator==(const Holder&) const = default;
  };
  static constexpr Holder kMouse{SDL_MOUSE_TOUCHID, 0};

  /// `place` runs from (0, 0) at the window's top left to (1, 1).
  void Report(Holder from, PointerEvent::Type type, Vec2 place);

  std::optional<Holder> holder_;
};

}  // namespace molarkit
