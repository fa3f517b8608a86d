#pragma once

#include <memory>

#include "engine/app/display.h"
#include "engine/engine.h"

union SDL_Event;

namespace molarkit {

class AudioDevice;
class WindowInput;

struct AppOptions {
  /// An empty data folder stands for the user's own.
  EngineOptions engine;
  DisplayOptions display;
};

/// The engine with a window, sound and a player. Register and load the scenes, then `Run`.
class App {
 public:
  /// Throws, with one line for the player, when there is no display or the assets are missing.
  explicit App(const AppOptions& options);
  ~App();

  /// Returns when the window is closed, the game quits, or SIGINT or SIGTERM arrives.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void SetMinimised(bool minimised);

  Engine engine_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<WindowInput> input_;
};

}  // namespace molarkit
