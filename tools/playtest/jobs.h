#pragma once

#include <functional>
#include <vector>

#include "playtest/run.h"

namespace molarkit::playtest {

struct Job {
  RunOptions options;
  std::function<Figures(const RunOptions&)> play;
};

/// Runs each job in a process of its own, `atOnce` at a time, so that each starts afresh and a crash ends only one.
/// Prints a line of JSON for each as it ends, and returns how many have failed.
int RunAll(const std::vector<Job>& jobs, size_t atOnce);

}  // namespace molarkit::playtest
