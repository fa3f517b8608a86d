#include "playtest/stage.h"

#include <cstdlib>
#include <filesystem>

#include "engine/app/display.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "platform/local/local_backend.h"
#include "playtest/stopwatch.h"

namespace molarkit::playtest {

Stage::Stage(RunOptions options, const content::GameOptions& game)
    : options_(std::move(options)), dataDir_(std::filesystem::temp_directory_path() / "molarkit-playtest-XXXXXX") {
  if (!mkdtemp(dataDir_.data())) throw std::runtime_error("cannot make " + dataDir_);
  Log::OnLine().Connect(*this, [this](LogLevel level, std::string_view text) {
    // Rightly logged as errors: a service that is made to fail, a year of birth that is refused, and a pause so early
    // that there is nothing to save yet.
    const bool mayBeError =
        options_.faults || text.starts_with("Age Select too ") || text == "DataManager IsLoaded: False";
    const bool isComplaint = level >= (mayBeError ? LogLevel::Exception : LogLevel::Error);
    if (isComplaint && firstComplaint_.empty()) firstComplaint_ = fmt::format("the game logged: {}", text);
  });
  Launch(game);
}

Stage::~Stage() {
  try {
    if (std::uncaught_exceptions() > 0 && engine_) Shoot("failed");
  } catch (const std::exception&) {
    // The failure that is on its way out matters more than its picture.
  }
  Quit();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

void Stage::Launch(const content::GameOptions& game) {
  engine_.emplace(EngineOptions{.dataDir = dataDir_, .screenSize = options_.screenSize, .seed = options_.seed});
  platform::LocalBackend::Get().faults = options_.faults;
  content::StartGame(game);
}

void Stage::Quit() {
  display_.reset();
  engine_.reset();
}

void Stage::Restart() {
  Quit();
  CheckLog();
  Launch({});
}

void Stage::CheckLog() const { Expect(firstComplaint_.empty(), firstComplaint_); }

void Stage::Step() {
  const Stopwatch logic;
  engine_->Step(frameSeconds);
  logicMilliseconds_ = logic.Milliseconds();
  now_ += frameSeconds;
  CheckLog();
  onFrame.Emit();
}

void Stage::Wait(float seconds) {
  for (const double end = now_ + seconds; now_ < end;) Step();
}

void Stage::WaitFor(std::string_view awaited, const std::function<bool()>& condition, float maxSeconds) {
  for (const double end = now_ + maxSeconds; !condition(); Step()) {
    if (now_ > end) throw Failure(fmt::format("waited {} s in vain for {}", maxSeconds, awaited));
  }
}

void Stage::Resize(Vec2i size) { display_ ? display_->Resize(size) : Screen::Resize(size); }

void Stage::Interrupt() {
  engine_->SetPaused(true);
  engine_->SetPaused(false);
}

Display& Stage::GetDisplay() {
  if (!display_) display_ = std::make_unique<Display>(DisplayOptions{.offscreen = true});
  return *display_;
}

void Stage::Shoot(std::string_view label) {
  if (options_.shotsDir.empty()) return;
  std::filesystem::create_directories(options_.shotsDir);
  GetDisplay().Screenshot(
      fmt::format("{}/{}-{}-{:03}-{}.png", options_.shotsDir, options_.name, options_.seed, ++shots_, label));
}

void Stage::Draw() {
  GetDisplay().Draw();
  GetDisplay().WaitUntilDrawn();
}

}  // namespace molarkit::playtest
