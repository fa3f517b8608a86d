/*
 * Moves control between nested routines and records what a task waits for. Awaiting a routine
 * passes the task down to it and runs it at once; when it ends, its caller goes on. Awaiting a
 * `Wait` leaves the innermost handle, the wait and the frame number in the task, from which the
 * scheduler resumes it. Stopping only sets the `over` flag.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/scheduler.h"

namespace molarkit {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept {
  const promise_type& promise = finished.promise();
  // The outermost routine has no caller, and a stopped task must not go on, so in both cases
  // control returns to whoever resumed the task.
  if (promise.caller && !promise.task->over) return promise.caller;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  handle_.promise().task = caller.promise().task;
  handle_.promise().caller = caller;
  if (caller.promise().task->over) return std::noop_coroutine();
  return handle_;
}

void Routine::await_resume() const {
  if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

void Wait::await_suspend(Routine::Handle routine) {
  RoutineTask& task = *routine.promise().task;
  task.innermost = routine;
  task.wait = std::move(*this);
  task.waitingSince = Time::Frame();
}

Wait Seconds(float seconds) {
  return Wait([end = Time::Now() + seconds] { return Time::Now() >= end; });
}

Wait UnscaledSeconds(float seconds) {
  return Wait([end = Time::UnscaledNow() + seconds] { return Time::UnscaledNow() >= end; });
}

Wait Until(std::function<bool()> condition) {
  Wait wait(std::move(condition));
  // Lets `await_ready` skip the suspension. Without it even `Seconds(0)` suspends, and passes in
  // the next frame at the earliest.
  wait.mayPass_ = true;
  return wait;
}

Wait EndOfFrame() {
  Wait wait;
  wait.atEndOfFrame_ = true;
  return wait;
}

bool RoutineHandle::IsRunning() const { return task_ && !task_->over; }

void RoutineHandle::Stop() {
  if (task_) task_->over = true;
}

}  // namespace molarkit
