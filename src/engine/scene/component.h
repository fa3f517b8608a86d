#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/scene/routine.h"

namespace molarkit {

class BoxCollider;
class Node;

/// The calls that every frame makes on components, in their order.
enum class Phase { FixedUpdate, Start, Update, Animate, LateUpdate, Layout };

/// A piece of behaviour on a `Node`. It is *live* while it is enabled and its node is active in the tree.
class Component : public Tracked {
 public:
  /// Not available in the constructor.
  Node& GetNode() const { return *node_; }
  std::string Path() const override;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsLive() const { return live_; }

  /// Runs `routine` up to its first wait. It ends when the node is deactivated, and never starts on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// Calls `action` after `delay` seconds of game time, also when the node is inactive by then.
  void Invoke(std::string name, float delay, Action action);
  /// Drops every pending call of that name.
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

 protected:
  /// Once, when the template is complete and the node is first active.
  virtual void OnCreate() {}
  /// Each time the component becomes live, and each time it stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  /// At the end of the frame in which the node was destroyed, if `OnCreate` ever ran. The whole tree is still there.
  virtual void OnTeardown() {}

  /// The window was minimised or restored.
  virtual void OnAppPause(bool /*paused*/) {}
  /// The program is ending; nothing has been torn down yet.
  virtual void OnAppQuit() {}

  /// The node's collider meets `other`, and one of the two is a trigger.
  virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
  virtual void OnTriggerStay(BoxCollider& /*other*/) {}
  virtual void OnTriggerExit(BoxCollider& /*other*/) {}

 private:
  friend class Node;
  friend class Physics;
  friend class World;

  // Override these freely. The defaults take the component off that phase's list, so an idle one costs nothing.
  /// Every `Time::kPhysicsStep` of game time.
  virtual void OnFixedUpdate() { Leave(Phase::FixedUpdate); }
  virtual void OnUpdate() { Leave(Phase::Update); }
  /// After routines and tweens: for animators, skeletons and particles.
  virtual void OnAnimate() { Leave(Phase::Animate); }
  virtual void OnLateUpdate() { Leave(Phase::LateUpdate); }
  /// Last before drawing: for the UI's layout.
  virtual void OnLayout() { Leave(Phase::Layout); }

  static constexpr std::uint8_t Bit(Phase phase) { return static_cast<std::uint8_t>(1 << static_cast<int>(phase)); }
  void Leave(Phase phase) { wantedPhases_ &= static_cast<std::uint8_t>(~Bit(phase)); }
  /// Makes the calls that are due after the node's activity or the enabled flag has changed.
  void Refresh();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool hasRoutines_ = false;
  std::uint8_t wantedPhases_ = 0xFF;
  std::uint8_t listedPhases_ = 0;
};

/// Gives a node's collider, or its UI image, to the finger. Implemented by components.
class TouchHandler {
 public:
  virtual void OnTouchDown() {}
  /// Every frame of the touch, the first included, wherever the finger has gone.
  virtual void OnTouchDrag() {}
  /// The touch ended over the node. Comes just before `OnTouchUp`.
  virtual void OnTap() {}
  /// The touch ended, wherever that was.
  virtual void OnTouchUp() {}

 protected:
  ~TouchHandler() = default;
};

}  // namespace molarkit
