/*
 * Runs the registered release functions, newest first.
 */
#include "engine/core/run_state.h"

#include <vector>

namespace molarkit {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void AtEndOfRun(void (*release)()) { releases.push_back(release); }

void ReleaseRunState() {
  while (!releases.empty()) {
    const auto release = releases.back();
    // Removed before the call, so that a release may itself register another.
    releases.pop_back();
    release();
  }
}

}  // namespace molarkit
