#pragma once

#include <memory>

namespace molarkit {

void AtEndOfRun(void (*release)());
/// Destroys every `RunState`, the newest first. The `Engine` calls it as it goes.
void ReleaseRunState();

/// The one `T` of the running `Engine`: made on first use and destroyed with the engine, after the scenes.
/// This is where the state behind `Time`, `Input` and their like lives, so that the next engine starts afresh.
template <class T>
T& RunState() {
  static std::unique_ptr<T> state;
  if (!state) [[unlikely]] {
    state = std::make_unique<T>();
    AtEndOfRun([] { state.reset(); });
  }
  return *state;
}

}  // namespace molarkit
