/*
 * Gives each test a temporary data folder and an engine that advances only when told to. Waiting
 * and finger input all end in Step, so a test decides exactly which frames run. Log lines are
 * gathered across restarts.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <filesystem>

#include "engine/input/input.h"

namespace molarkit {

EngineTest::EngineTest() : dataDir_(std::filesystem::temp_directory_path() / "molarkit-test-XXXXXX") {
  // mkdtemp replaces the XXXXXX in place, so dataDir_ holds the real path from here on.
  if (!mkdtemp(dataDir_.data())) throw std::runtime_error("cannot make " + dataDir_);
  Log::OnLine().Connect(*this, [this](LogLevel level, std::string_view text) {
    log_.emplace_back(text);
    if (level == LogLevel::Exception) exceptions_.emplace_back(text);
  });
  Restart();
}

EngineTest::~EngineTest() {
  // The engine goes first, so that exceptions logged while it quits are still checked and it no
  // longer uses the folder being removed.
  engine_.reset();
  EXPECT_THAT(exceptions_, testing::IsEmpty());
  std::filesystem::remove_all(dataDir_);
}

// emplace destroys the old engine before it makes the new one, so two never share the folder.
void EngineTest::Restart() { engine_.emplace(EngineOptions{.dataDir = dataDir_, .seed = 1}); }

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step();
}

void EngineTest::Play(float seconds) { Step(static_cast<int>(std::lround(seconds / Engine::kFixedFrame))); }

bool EngineTest::PlayUntil(const std::function<bool()>& condition, float maxSeconds) {
  for (float played = 0; played < maxSeconds && !condition(); played += Engine::kFixedFrame) Step();
  return condition();
}

void EngineTest::Press(Vec2 screenPoint) {
  Input::Feed({PointerEvent::Type::Down, screenPoint});
  Step();
}

void EngineTest::MoveTo(Vec2 screenPoint) {
  Input::Feed({PointerEvent::Type::Move, screenPoint});
  Step();
}

void EngineTest::Release() {
  Input::Feed({PointerEvent::Type::Up, Input::Pointer()});
  Step();
}

void EngineTest::Tap(Vec2 screenPoint) {
  Press(screenPoint);
  Release();
}

int EngineTest::TimesLogged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(log_, [&](const auto& line) { return line.find(text) != line.npos; }));
}

}  // namespace molarkit
