#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/game.h"
#include "engine/engine.h"
#include "playtest/run.h"
#include "playtest/watchers.h"

namespace molarkit {
class Display;
}

namespace molarkit::playtest {

/// The real game, without a window, on a fresh data folder. Time passes only in the calls that say so, and each of
/// those throws a `Failure` when the game has logged an exception, or an error that no service told to fail explains.
class Stage final : public Tracked {
 public:
  explicit Stage(RunOptions options, const content::GameOptions& game = {});
  ~Stage() override;

  /// After each frame.
  Watchers onFrame;
  /// The real time that a frame stands for.
  float frameSeconds = Engine::kFixedFrame;

  const RunOptions& Options() const { return options_; }

  void Step();
  void Wait(float seconds);
  /// Fails, and names what was `awaited`, when that takes longer than `maxSeconds`.
  void WaitFor(std::string_view awaited, const std::function<bool()>& condition, float maxSeconds = 30);
  /// The real seconds that all frames so far have stood for.
  double Now() const { return now_; }

  /// The game gets the screen that a window of that size shows in its middle, as it would on a desktop.
  void Resize(Vec2i window);
  /// Minimises the window and restores it.
  void Interrupt();
  /// Quits in good order, and launches the game again on the same data.
  void Restart();

  /// Saves the screen, if the run takes screenshots.
  void Shoot(std::string_view label);
  /// Draws the frame, and returns when it is finished.
  void Draw();
  /// The processor time that the last frame's logic took.
  double LogicMilliseconds() const { return logicMilliseconds_; }

 private:
  void Launch(const content::GameOptions& game);
  void Quit();
  void CheckLog() const;
  Display& GetDisplay();

  RunOptions options_;
  std::string dataDir_;
  std::optional<Engine> engine_;
  std::unique_ptr<Display> display_;
  std::string firstComplaint_;
  double now_ = 0;
  double logicMilliseconds_ = 0;
  int shots_ = 0;
};

}  // namespace molarkit::playtest
