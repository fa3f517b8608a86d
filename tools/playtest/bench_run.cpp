#include <algorithm>
#include <cmath>

#include <sys/resource.h>

#include "game/clinic/dentist_home.h"
#include "game/clinic/room.h"
#include "game/data/game_sprites.h"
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

/// Draws every frame, and keeps the times of those that belong to a scene.
class FrameTimes final : public Tracked {
 public:
  FrameTimes(Stage& stage, std::function<bool()> isInScene) {
    stage.onFrame.Connect(*this, [this, &stage, isInScene] {
      const Stopwatch drawing;
      stage.Draw();
      if (!isInScene()) return;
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
};

Figures MeasureClinic(const RunOptions& options) {
  const Stopwatch launch;
  Stage stage(options);
  stage.Step();
  stage.Draw();
  const double firstFrame = launch.Milliseconds();

  Finger finger(stage);
  const FrameTimes times(stage, [] { return DentistHome::instance && !IsBooting() && !IsInLevel(); });
  SettleInClinic(stage, finger);
  CallPatient(stage, finger, *DentistHome::instance->curRoom->Patients().front());
  Figures figures = times.Summary();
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

/// Whether memory goes on growing once every level has been seen. A frame a second is enough to load what is drawn.
Figures MeasureMemory(const RunOptions& options) {
  constexpr int kLevels = 50, kFramesPerDrawing = 60;
  Stage stage(options);
  Finger finger(stage);
  stage.onFrame.Connect(stage, [&stage, frames = 0]() mutable {
    if (frames++ % kFramesPerDrawing == 0) stage.Draw();
  });
  SettleInClinic(stage, finger);
  const int round = WaitingPatients();
  Figures figures;
  for (int level = 1; level <= kLevels; ++level) {
    TreatNextPatient(stage, finger, Style::Careful);
    if (level == round) figures.emplace_back("one_round_mb", PeakMegabytes());
  }
  figures.emplace_back("peak_mb", PeakMegabytes());
  return figures;
}

}  // namespace

std::vector<Benchmark> Benchmarks() {
  return {{"clinic", MeasureClinic},
          OfLevel("brushing", "Cao", DuringTask(ItemType::BanChai)),
          OfLevel("scraping", "Raccoon", DuringTask(ItemType::LayTuaLuoi)),
          OfLevel("win", "Cao", IsLevelWon),
          {"memory", MeasureMemory}};
}

}  // namespace molarkit::playtest
