/*
 * Requests wait in the run's state until they are taken; taking them empties the list, so each is
 * handed out once.
 */
#include "engine/draw/screenshots.h"

#include <utility>

#include "engine/core/run_state.h"

namespace molarkit::Screenshots {

void Request(std::string path, const ScreenshotOptions& options) {
  RunState<std::vector<Order>>().push_back({std::move(path), options});
}

std::vector<Order> TakeRequests() { return std::exchange(RunState<std::vector<Order>>(), {}); }

}  // namespace molarkit::Screenshots
