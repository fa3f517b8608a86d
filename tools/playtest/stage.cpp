#include "playtest/stage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/display.h"
#include "engine/app/screen_size.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "platform/local/local_backend.h"
#include "playtest/stopwatch.h"

namespace molarkit::playtest {
namespace {

/// A stand-in for an outside service: the names of its requests begin with `requests`, and `lines` are the errors
/// that the game logs when they fail or come too late.
struct Service {
  std::string_view requests;
  std::vector<std::regex> lines;
};

const std::vector<Service>& Services() {
  static const std::vector<Service> services{
      {"ads.", {std::regex("ADMOB .*")}},
      {"consent.", {std::regex("UMP .*")}},
      {"analytics.", {std::regex("Firebase CheckDependencies: .*"), std::regex("Firebase NULL")}},
      {"remoteConfig.",
       {std::regex("Firebase DoFetchRemoteData .*"), std::regex("Firebase NULL"),
        std::regex(R"(Error\.\d+: the defaults were not stored)")}},
      {"attribution.", {std::regex(R"(\[AppsFlyer\] .*)")}},
      {"store.", {std::regex("Review: .*"), std::regex("IN_APP_UPDATE .*")}},
  };
  return services;
}

/// The service is told to fail: all of them under `--faults` or offline, and any whose requests are scripted.
bool IsToldToFail(const Service& service) {
  const platform::LocalBackend& backend = platform::LocalBackend::Get();
  if (backend.faults || backend.offline) return true;
  return std::ranges::any_of(backend.script, [&](const auto& request) {
    return request.first.starts_with(service.requests) && (request.second.fails || request.second.latency);
  });
}

/// Rightly logged as errors: what a service that is told to fail says about it, a year of birth that is refused, and a
/// pause so early that there is nothing to save yet.
bool IsExcused(std::string_view text) {
  if (text.starts_with("Age Select too ") || text == "DataManager IsLoaded: False") return true;
  const std::string line(text);
  return std::ranges::any_of(Services(), [&](const Service& service) {
    const auto says = [&](const std::regex& pattern) { return std::regex_match(line, pattern); };
    return std::ranges::any_of(service.lines, says) && IsToldToFail(service);
  });
}

}  // namespace

Stage::Stage(RunOptions options, const content::GameOptions& game)
    : options_(std::move(options)), dataDir_(std::filesystem::temp_directory_path() / "molarkit-playtest-XXXXXX") {
  if (!mkdtemp(dataDir_.data())) throw std::runtime_error("cannot make " + dataDir_);
  Log::OnLine().Connect(*this, [this](LogLevel level, std::string_view text) {
    const bool isComplaint = level == LogLevel::Exception || (level == LogLevel::Error && !IsExcused(text));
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
  engine_.emplace(
      EngineOptions{.dataDir = dataDir_, .screenSize = ScreenWithin(options_.screenSize), .seed = options_.seed});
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

void Stage::Resize(Vec2i window) {
  const Vec2i screen = ScreenWithin(window);
  display_ ? display_->Resize(screen) : Screen::Resize(screen);
}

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
