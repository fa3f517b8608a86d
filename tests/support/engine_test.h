#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace molarkit {

/// A headless engine with a fixed seed and a data folder of its own. A logged exception fails the test.
class EngineTest : public testing::Test, public Tracked {
 protected:
  EngineTest();
  ~EngineTest() override;

  static Node& Scene() { return Scenes::Active(); }

  void Step(int frames = 1);
  /// Runs frames for that many real seconds.
  void Play(float seconds);
  /// False when `condition` has not come true in time.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float maxSeconds = 30);
  /// Quits, and starts a new engine on the same data folder.
  void Restart();

  // The finger, at screen points. Each takes a frame.
  void Press(Vec2 screenPoint);
  void MoveTo(Vec2 screenPoint);
  void Release();
  void Tap(Vec2 screenPoint);

  /// How many lines of the log contain `text`.
  int TimesLogged(std::string_view text) const;

  std::string dataDir_;
  std::optional<Engine> engine_;
  /// A test that expects exceptions checks and clears these.
  std::vector<std::string> exceptions_;

 private:
  std::vector<std::string> log_;
};

}  // namespace molarkit
