/*
 * Raises the error for a missing resource and keeps the signal that asks caches to shrink.
 */
#include "engine/core/resources.h"

#include <stdexcept>

namespace molarkit::Resources {
namespace {

// A type of its own gives this signal its own `RunState`.
struct Release : Signal<> {};

}  // namespace

void ThrowMissing(std::string_view path) {
  throw std::runtime_error("no resource \"" + std::string(path) + "\": add it in src/content");
}

void ReleaseUnused() { OnReleaseUnused().Emit(); }
Signal<>& OnReleaseUnused() { return RunState<Release>(); }

}  // namespace molarkit::Resources
