#pragma once

#include <exception>
#include <utility>

#include "engine/core/signal.h"

namespace molarkit::playtest {

/// A signal for the bot's own checks. Unlike a listener of the game, one that throws ends the run: its exception comes
/// out of `Emit`.
class Watchers {
 public:
  void Connect(const Tracked& owner, Action watcher) {
    signal_.Connect(owner, [this, watcher = std::move(watcher)] {
      try {
        if (!failure_) watcher();
      } catch (...) {
        failure_ = std::current_exception();
      }
    });
  }
  void Disconnect(const Tracked& owner) { signal_.Disconnect(owner); }

  void Emit() {
    signal_.Emit();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  Signal<> signal_;
  std::exception_ptr failure_;
};

}  // namespace molarkit::playtest
