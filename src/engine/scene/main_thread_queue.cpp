/*
 * Collects actions under a lock and runs them in batches on the main thread. Routines travel as
 * actions that start them on a component of the queue's own persistent node.
 */
#include "engine/scene/main_thread_queue.h"

#include <mutex>

#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"

namespace molarkit::MainThreadQueue {
namespace {

struct Queue {
  std::mutex lock;
  std::vector<Action> entries;
  Ref<Component> routineOwner = Scenes::Persistent().AddChild("MainThreadQueue").Add<Component>();
};

}  // namespace

void Enqueue(Action action) {
  Queue& queue = RunState<Queue>();
  const std::scoped_lock hold(queue.lock);
  queue.entries.push_back(std::move(action));
}

void Enqueue(Routine routine) {
  // Captures are const inside the lambda, so the routine sits behind a pointer from which it can
  // be moved.
  Enqueue([held = std::make_shared<Routine>(std::move(routine))] {
    RunState<Queue>().routineOwner->StartRoutine(std::move(*held));
  });
}

void RunPass() {
  Queue& queue = RunState<Queue>();
  std::vector<Action> entries;
  {
    const std::scoped_lock hold(queue.lock);
    // The lock is released before the actions run, so that they can enqueue more without a
    // deadlock.
    entries.swap(queue.entries);
  }
  for (const Action& action : entries) Guarded(queue.routineOwner->GetNode(), action);
}

}  // namespace molarkit::MainThreadQueue
