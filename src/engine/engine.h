#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace molarkit {

struct EngineOptions {
  /// Created when it is missing.
  std::string dataDir;
  /// When empty, the folder "assets" beside the program.
  std::string assetDir;
  Vec2i screenSize{1280, 720};
  /// With a seed, and the same steps and pointer events, a run repeats exactly: the wall clock is simulated too.
  std::optional<std::uint64_t> seed;
};

/// One run of the game, with or without a window. There is one at a time; destroying it quits in good order.
class Engine {
 public:
  /// The step of runs that have no window.
  static constexpr float kFixedFrame = 1.0f / 60;

  explicit Engine(const EngineOptions& options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Runs one frame, all but its drawing.
  void Step(float realSeconds = kFixedFrame);

  /// Tells the game that it went to the background or came back. Take no steps in between.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace molarkit
