/*
 * Runs the engine in a window. The constructor readies the data folder, assets, window and sound;
 * `Run` then repeats events, an engine step, sound, drawing and a sleep until the game quits.
 * `Handle` feeds the input and turns window events into pausing, during which the loop waits for
 * events instead of stepping.
 */
#include "engine/app/app.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/window_input.h"
#include "engine/audio/audio_device.h"
#include "engine/core/application.h"
#include "engine/draw/font.h"
#include "engine/storage/assets.h"

namespace molarkit {
namespace {

using Clock = std::chrono::steady_clock;

/// A signal does not always wake SDL, so even a minimised game looks up this often.
constexpr int kMinimisedWaitMilliseconds = 250;

EngineOptions WithDataDir(EngineOptions options) {
  if (!options.dataDir.empty()) return options;
  const Owned<char, SDL_free> folder(SDL_GetPrefPath("", std::string(Application::kIdentifier).c_str()));
  // Where that cannot be made, the engine warns when saving fails, and the game plays on.
  options.dataDir = folder ? folder.get() : "/nonexistent/" + std::string(Application::kIdentifier);
  return options;
}

// The least time from one frame to the next, about 16.7 ms at a rate of 60. A rate of zero or less
// sets no limit.
Clock::duration ShortestFrame() {
  const int rate = Application::TargetFrameRate();
  return rate > 0 ? Clock::duration(std::chrono::seconds(1)) / rate : Clock::duration::zero();
}

}  // namespace

App::App(const AppOptions& options) : engine_(WithDataDir(options.engine)), input_(std::make_unique<WindowInput>()) {
  // Missing assets are reported before a window flashes up.
  Assets::Catalogue();
  Font::Get();

  // The hints come before the display, since SDL reads such settings when it starts video or
  // creates the window.
  SDL_SetHint(SDL_HINT_APP_NAME, options.display.title.c_str());
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  display_ = std::make_unique<Display>(options.display);
  audio_ = AudioDevice::Open();
}

App::~App() = default;

void App::Run() {
  auto lastFrame = Clock::now(), nextFrame = lastFrame;
  while (!Application::IsQuitting()) {
    SDL_Event event;
    if (engine_.IsPaused()) {
      if (SDL_WaitEventTimeout(&event, kMinimisedWaitMilliseconds)) Handle(event);
      // Kept current, or the first step after the pause would be given the whole pause as its
      // elapsed time.
      lastFrame = Clock::now();
      continue;
    }
    while (SDL_PollEvent(&event)) Handle(event);
    // The events just handled may have minimised the window or ended the game.
    if (engine_.IsPaused() || Application::IsQuitting()) continue;

    const auto now = Clock::now();
    display_->FitScreenToWindow();
    engine_.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    if (audio_) audio_->Update(/*suspended=*/false);
    display_->Draw();

    // A late frame moves the schedule instead of leaving a debt to catch up on: if 116 ms was due
    // and it is already 130, the next frame starts at once and counts from 130.
    nextFrame = std::max(nextFrame + ShortestFrame(), Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }
}

void App::Handle(const SDL_Event& event) {
  if (!engine_.IsPaused()) input_->Handle(event, display_->WindowSize());
  switch (event.type) {
    case SDL_QUIT:  // Also what SDL makes of SIGINT and SIGTERM.
    case SDL_APP_TERMINATING:
      return Application::Quit();
    case SDL_APP_WILLENTERBACKGROUND:
      return SetMinimised(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return SetMinimised(false);
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          return SetMinimised(false);
      }
  }
}

void App::SetMinimised(bool minimised) {
  // Comes before the pause because `Handle` passes nothing to the input while paused, so the
  // release of a held touch would be missed.
  if (minimised) input_->Cancel();
  engine_.SetPaused(minimised);
  if (audio_) audio_->Update(minimised);
}

}  // namespace molarkit
