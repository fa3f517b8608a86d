/*
 * Runs routines and delayed calls, each tied to an owning component. A routine runs inside `Start`
 * up to its first wait; after that `Update` or `ResumeEndOfFrame` resumes it, depending on the
 * kind of wait. Stopping and cancelling only mark entries, because either may happen while the
 * lists are being walked. `Sweep` frees the marked routines, and `Update` drops the spent calls.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace molarkit {

Scheduler& Scheduler::Get() { return RunState<Scheduler>(); }

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  // Each task has its own allocation, so this reference holds even when the routine starts others
  // and the list grows.
  RoutineTask& task = *tasks_.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
  task.innermost = task.outermost.handle_;
  task.innermost.promise().task = &task;
  Resume(task);
  return RoutineHandle(task);
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& task : tasks_) task->over |= task->owner == &owner;
}

void Scheduler::Resume(RoutineTask& task) {
  task.innermost.resume();
  // The innermost routine may have ended and its callers gone on, so only the outermost one tells
  // whether the task is finished. Its `await_resume` rethrows a stored exception, which is then
  // logged.
  if (!task.outermost.handle_.done()) return;
  task.over = true;
  Guarded(task.owner->GetNode(), [&] { task.outermost.await_resume(); });
}

void Scheduler::ResumeWaiting(bool atEndOfFrame) {
  // The count is taken beforehand and entries are reached by index, since a resumed routine may
  // append tasks. Those are left for a later pass.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    RoutineTask& task = *tasks_[i];
    if (task.over || task.wait.atEndOfFrame_ != atEndOfFrame) continue;
    // A wait begun in frame 10 is first tested in frame 11. End-of-frame waits are exempt, as they
    // must pass in the frame in which they began.
    if (!atEndOfFrame && task.waitingSince == Time::Frame()) continue;
    try {
      const bool waitIsOver = !task.wait.isOver_ || task.wait.isOver_();
      if (waitIsOver && !task.over) Resume(task);  // The condition may have stopped the routine.
    } catch (const std::exception& exception) {
      task.over = true;
      Log::Exception(task.owner->GetNode().Path(), exception);
    }
  }
}

void Scheduler::Update() {
  ResumeWaiting(false);
  for (size_t i = 0, count = calls_.size(); i < count; ++i) {
    if (!calls_[i].owner || calls_[i].due > Time::Now()) continue;
    // Moved out because the action may call `Invoke` and reallocate the list. A call added here,
    // even with a delay of 0, waits for the next `Update`.
    const Call call = std::move(calls_[i]);  // Leaves the entry without an owner.
    Guarded(call.owner->GetNode(), call.action);
  }
  std::erase_if(calls_, [](const Call& call) { return !call.owner; });
}

void Scheduler::ResumeEndOfFrame() { ResumeWaiting(true); }

void Scheduler::Sweep() {
  // A routine's locals may use the scheduler as they are destroyed, so the list is made whole first.
  std::vector<std::unique_ptr<RoutineTask>> finished;
  for (auto& task : tasks_) {
    if (task->over) finished.push_back(std::move(task));
  }
  std::erase(tasks_, nullptr);
}

void Scheduler::Invoke(Component& owner, std::string name, float delay, Action action) {
  calls_.push_back({owner, std::move(name), Time::Now() + delay, std::move(action)});
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
  for (Call& call : calls_) {
    // The entry stays in place, as an action may cancel calls while `Update` walks the list by
    // index.
    if (call.owner == &owner && call.name == name) call.owner = nullptr;
  }
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls_, [&](const Call& call) { return call.owner == &owner && call.name == name; });
}

}  // namespace molarkit
