#pragma once

#include "engine/scene/component.h"

/// Work handed to the main thread. It runs in order during the next update, whatever the time scale.
namespace molarkit::MainThreadQueue {

/// From any thread. Wrap an action that uses an object in `WhileAlive`.
void Enqueue(Action action);
/// The routine belongs to the queue, and so outlives every scene.
void Enqueue(Routine routine);

/// Runs what is queued. What that enqueues waits for the next pass.
void RunPass();

}  // namespace molarkit::MainThreadQueue
