#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace molarkit {

/// A started routine with all the routines that it is waiting in.
struct RoutineTask final : Tracked {
  RoutineTask(Component& owner, Routine outermost) : owner(owner), outermost(std::move(outermost)) {}

  Ref<Component> owner;
  Routine outermost;
  Routine::Handle innermost;
  Wait wait;
  std::int64_t waitingSince = 0;
  bool over = false;
};

/// Keeps the routines and named delayed calls of all components.
class Scheduler {
 public:
  static Scheduler& Get();

  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);

  void Invoke(Component& owner, std::string name, float delay, Action action);
  void CancelInvoke(const Component& owner, std::string_view name);
  bool IsInvoking(const Component& owner, std::string_view name) const;

  /// Resumes the routines whose wait is over, then makes the delayed calls that are due.
  void Update();
  void ResumeEndOfFrame();
  /// Frees the routines that are over. None may be running.
  void Sweep();

 private:
  struct Call {
    Ref<Component> owner;
    std::string name;
    double due;
    Action action;
  };

  void ResumeWaiting(bool atEndOfFrame);
  static void Resume(RoutineTask& task);

  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::vector<Call> calls_;
};

}  // namespace molarkit
