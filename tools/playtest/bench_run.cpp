#include <algorithm>
#include <cmath>

#include <sys/resource.h>

#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "game/clinic/dentist_home.h"
#include "game/data/game_sprites.h"
#include "game/data/player_data.h"
#include "game/ui/level_panel.h"
#include "playtest/referee.h"
#include "playtest/runs.h"
#include "playtest/stage.h"
#include "playtest/stopwatch.h"
#include "playtest/visit.h"

namespace molarkit::playtest {
namespace {

double Rounded(double value) { return std::round(value * 1000) / 1000; }

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return Rounded(values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1))));
}

int PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<int>(usage.ru_maxrss / 1024);
}

/// Draws and times the frames of a scene. Of the others it draws only enough for the game to load the textures that it
/// would, and to free those that it would when it leaves a scene.
class FrameTimes final : public Tracked {
 public:
  FrameTimes(Stage& stage, std::function<bool()> isInScene) {
    constexpr int kFramesPerGlance = 90, kFramesToFreeTextures = 35;
    Resources::OnReleaseUnused().Connect(*this, [this] { framesOwed_ = kFramesToFreeTextures; });
    stage.onFrame.Connect(*this, [this, &stage, isInScene] {
      const bool counts = isInScene();
      if (!counts && --framesOwed_ < 0 && Time::Frame() % kFramesPerGlance != 0) return;
      const Stopwatch drawing;
      stage.Draw();
      if (!counts) return;
      whole_.push_back(stage.LogicMilliseconds() + drawing.Milliseconds());
      logic_.push_back(stage.LogicMilliseconds());
    });
  }

  Figures Summary() const {
    Expect(!whole_.empty(), "the scene was never on screen");
    return {{"frames", static_cast<int>(whole_.size())},
            {"logic_ms", Percentile(logic_, 0.5)},
            {"frame_ms", Percentile(whole_, 0.5)},
            {"p99_ms", Percentile(whole_, 0.99)},
            {"peak_mb", PeakMegabytes()}};
  }

 private:
  std::vector<double> logic_, whole_;
  int framesOwed_ = 0;
};

/// Times the first view of the clinic and the first fetch. Then it plays on, to see whether memory goes on growing.
Figures MeasureClinic(const RunOptions& options) {
  constexpr int kLevels = 50;
  const Stopwatch launch;
  Stage stage(options);
  stage.Step();
  stage.Draw();
  const double firstFrame = launch.Milliseconds();

  Finger finger(stage);
  const FrameTimes times(
      stage, [] { return DentistHome::instance && !IsBooting() && !IsInLevel() && PlayerData::PlayLevelCount() == 0; });
  SettleInClinic(stage, finger);
  const int round = WaitingPatients();
  int afterOneRound = 0;
  for (int level = 1; level <= kLevels; ++level) {
    TreatNextPatient(stage, finger, Style::Careful);
    if (level != round) continue;
    // The round ends once the clinic has been refilled, as each of the later ones does.
    SettleInClinic(stage, finger);
    afterOneRound = PeakMegabytes();
  }
  Figures figures = times.Summary();
  figures.emplace_back("peak_after_one_round_mb", afterOneRound);
  figures.emplace_back("first_frame_ms", Rounded(firstFrame));
  return figures;
}

Benchmark OfLevel(std::string name, std::string level, std::function<bool()> isInScene) {
  const auto measure = [=](const RunOptions& options) {
    Stage stage(options, {.level = level});
    Finger finger(stage);
    const FrameTimes times(stage, isInScene);
    stage.WaitFor("the level to open", IsInLevel);
    Treat(stage, finger, Style::Careful);
    stage.Wait(3);
    return times.Summary();
  };
  return {std::move(name), measure};
}

std::function<bool()> DuringTask(ItemType type) {
  return
      [type] { return IsInLevel() && LevelPanel::instance->TaskIcon() == GameSprites::Instance->GetItemSprite(type); };
}

}  // namespace

std::vector<Benchmark> Benchmarks() {
  return {{"clinic", MeasureClinic},
          OfLevel("brushing", "Cao", DuringTask(ItemType::BanChai)),
          OfLevel("scraping", "Raccoon", DuringTask(ItemType::LayTuaLuoi)),
          OfLevel("win", "Cao", IsLevelWon)};
}

}  // namespace molarkit::playtest
