#pragma once

#include <functional>

#include "content/game.h"
#include "playtest/run.h"

/// The kinds of run. Each launches the game, plays it, and throws a `Failure` at the first thing that is wrong.
namespace molarkit::playtest {

/// One level, opened directly, to its result and back to the clinic.
Figures PlayLevel(const RunOptions& options, const content::GameOptions& level);

/// From a first launch through every floor, the shop and the refill, and then a second launch.
Figures PlayClinic(const RunOptions& options);

/// Random touches, pauses and resizes, after which the careful player must still win a level.
Figures PlayMonkey(const RunOptions& options, float minutes);

struct Benchmark {
  std::string name;
  std::function<Figures(const RunOptions&)> measure;
};

/// Each draws its frames, and must have the machine to itself.
std::vector<Benchmark> Benchmarks();

}  // namespace molarkit::playtest
