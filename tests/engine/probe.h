#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "support/engine_test.h"

namespace molarkit {

/// The calls that probes have had, in order, each as "node.call".
using Trace = std::vector<std::string>;

/// Writes down the calls that the engine makes on it, and reacts to those that a test names.
class Probe : public Component {
 public:
  explicit Probe(Trace& trace) : trace_(trace) {}

  /// The calls of every frame are written down only when they have a reaction.
  std::map<std::string, Action> on;

  void Note(const std::string& call) {
    trace_.push_back(GetNode().name + '.' + call);
    if (on.contains(call) && on[call]) on[call]();
  }

 private:
  void NoteIfWatched(const std::string& call) {
    if (on.contains(call)) Note(call);
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnTeardown() override { Note("teardown"); }
  void OnAppQuit() override { Note("quit"); }
  void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnTriggerEnter(BoxCollider& other) override { Note("enter " + other.GetNode().name); }
  void OnTriggerStay(BoxCollider& other) override { Note("stay " + other.GetNode().name); }
  void OnTriggerExit(BoxCollider& other) override { Note("exit " + other.GetNode().name); }
  void OnFixedUpdate() override { NoteIfWatched("fixed"); }
  void OnUpdate() override { NoteIfWatched("update"); }
  void OnAnimate() override { NoteIfWatched("animate"); }
  void OnLateUpdate() override { NoteIfWatched("late"); }

  Trace& trace_;
};

class TouchProbe final : public Probe, public TouchHandler {
 public:
  using Probe::Probe;

  void OnTouchDown() override { Note("down"); }
  void OnTouchDrag() override { Note("drag"); }
  void OnTap() override { Note("tap"); }
  void OnTouchUp() override { Note("up"); }
};

class ProbeTest : public EngineTest {
 protected:
  /// The probes write to the trace until the engine is gone.
  ~ProbeTest() override { engine_.reset(); }

  template <class T = Probe>
  T& AddProbe(std::string name, Node& parent = Scene()) {
    return parent.AddChild(std::move(name)).Add<T>(trace_);
  }
  /// What has happened since the last call.
  Trace Calls() { return std::exchange(trace_, {}); }
  /// Lets the probes start, and forgets all that came before.
  void Settle() {
    Step();
    trace_.clear();
  }

  Trace trace_;
};

}  // namespace molarkit
