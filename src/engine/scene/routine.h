#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace molarkit {

struct RoutineTask;

/// A coroutine that runs across frames once `Component::StartRoutine` has it. It may `co_await` a `Wait`, or another
/// routine, which then runs as part of it. Take parameters by value, and never write one as a lambda that captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    RoutineTask* task = nullptr;
    Handle caller;
    std::exception_ptr exception;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// What a routine waits for. Made by the functions below.
class [[nodiscard]] Wait {
 public:
  Wait() = default;
  explicit Wait(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}

  bool await_ready() const { return mayPass_ && isOver_(); }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}

 private:
  friend class Scheduler;
  friend Wait Until(std::function<bool()>);
  friend Wait EndOfFrame();

  std::function<bool()> isOver_;
  bool mayPass_ = false;
  bool atEndOfFrame_ = false;
};

inline Wait NextFrame() { return {}; }
/// Game time; at least until the next frame.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Goes straight on when the condition holds, and otherwise tests it once a frame.
Wait Until(std::function<bool()> condition);
/// After this frame's late update.
Wait EndOfFrame();

/// A started routine. Dropping the handle leaves it running.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  /// Does nothing when the routine is over. One that stops itself runs on to its next wait.
  void Stop();

 private:
  Ref<RoutineTask> task_;
};

}  // namespace molarkit
