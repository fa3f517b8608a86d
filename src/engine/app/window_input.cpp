/*
 * Translates SDL's mouse, finger and key events into engine input. `Handle` turns each position
 * into a fraction of the visible screen, and `Report` lets through the one pointer that holds the
 * touch, scaled to screen pixels.
 */
#include "engine/app/window_input.h"

#include "engine/app/screen_size.h"
#include "engine/core/screen.h"

namespace molarkit {
namespace {

using Type = PointerEvent::Type;

void ReportKey(const SDL_KeyboardEvent& key) {
  if (key.repeat) return;
  if (key.keysym.sym == SDLK_SPACE) Input::FeedKey(Key::Space, key.state == SDL_PRESSED);
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event, Vec2i windowSize) {
  const auto onScreen = [windowSize](Vec2 inWindow) {
    // Measured from the middle, where the screen sits. In a 3000x1000 window with a 2400 wide
    // screen, x = 300 gives 0, and the margin left of it gives negative values.
    return (inWindow - Vec2(windowSize) / 2.0f) / Vec2(ScreenWithin(windowSize)) + 0.5f;
  };
  const auto fromMouse = [&](Type type, const auto& mouse) {
    if (mouse.which != SDL_TOUCH_MOUSEID) Report(kMouse, type, onScreen({mouse.x, mouse.y}));
  };
  const auto fromFinger = [&](Type type) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as fractions of the window, so they are first scaled to mouse
    // units.
    Report({finger.touchId, finger.fingerId}, type, onScreen(Vec2(finger.x, finger.y) * Vec2(windowSize)));
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return fromMouse(event.type == SDL_MOUSEBUTTONDOWN ? Type::Down : Type::Up, event.button);
    case SDL_MOUSEMOTION:
      return fromMouse(Type::Move, event.motion);
    case SDL_FINGERDOWN:
      return fromFinger(Type::Down);
    case SDL_FINGERMOTION:
      return fromFinger(Type::Move);
    case SDL_FINGERUP:
      return fromFinger(Type::Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return ReportKey(event.key);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Cancel();
  }
}

void WindowInput::Cancel() {
  if (holder_) Input::Feed({Type::Cancel});
  holder_.reset();
}

void WindowInput::Report(Holder from, Type type, Vec2 place) {
  if (type == Type::Down && !holder_) holder_ = from;
  // A mouse that holds nothing may still move the pointer; a finger may not.
  const bool hovers = !holder_ && from == kMouse && type == Type::Move;
  if (holder_ != from && !hovers) return;
  if (type == Type::Up) holder_.reset();
  // SDL counts y downwards and the engine upwards, hence the flip.
  Input::Feed({type, Vec2(place.x, 1 - place.y) * Vec2(Screen::Size())});
}

}  // namespace molarkit
