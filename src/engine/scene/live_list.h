#pragma once

#include <vector>

#include "engine/core/run_state.h"

namespace molarkit {

/// The live components of one class, oldest first. Each adds itself when enabled and removes itself when disabled.
template <class T>
class LiveList {
 public:
  static const std::vector<T*>& All() { return RunState<LiveList>().members_; }
  static void Add(T& member) { RunState<LiveList>().members_.push_back(&member); }
  static void Remove(T& member) { std::erase(RunState<LiveList>().members_, &member); }

 private:
  std::vector<T*> members_;
};

}  // namespace molarkit
