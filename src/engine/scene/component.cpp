/*
 * Passes routines and delayed calls on to the scheduler and drives a component's life cycle.
 * `Refresh` is the centre of it: `SetEnabled` and the node call it after a change, and it works
 * out which callbacks are due.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace molarkit {

std::string Component::Path() const { return node_->Path(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node_->IsActiveInTree()) {
    Log::Warning("{}: a routine cannot start on an inactive object", node_->Path());
    return {};
  }
  hasRoutines_ = true;
  return Scheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines_, false)) Scheduler::Get().StopAll(*this);
}

void Component::Invoke(std::string name, float delay, Action action) {
  Scheduler::Get().Invoke(*this, std::move(name), delay, std::move(action));
}

void Component::CancelInvoke(std::string_view name) { Scheduler::Get().CancelInvoke(*this, name); }

bool Component::IsInvoking(std::string_view name) const { return Scheduler::Get().IsInvoking(*this, name); }

void Component::Refresh() {
  if (!node_->IsActiveInTree()) {
    // Only an inactive node ends the routines; disabling the component leaves them running.
    StopRoutines();
  } else if (!std::exchange(created_, true)) {
    // Runs on a disabled component too, and before its first `OnEnable`.
    Guarded(*node_, [this] { OnCreate(); });
  }

  // Worked out after `OnCreate`, which may itself have changed the flag or the node.
  const bool live = enabled_ && node_->IsActiveInTree();
  // Stored before the callback, so that a nested `Refresh` does not repeat it.
  if (std::exchange(live_, live) == live) return;
  if (live) World::Get().Enlist(*this);
  Guarded(*node_, [this, live] { live ? OnEnable() : OnDisable(); });
}

}  // namespace molarkit
