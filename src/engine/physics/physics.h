#pragma once

#include <vector>

#include "engine/physics/box_collider.h"

namespace molarkit {

/// Point queries and trigger contacts among the live colliders.
class Physics {
 public:
  /// The colliders under a point, front-most first: by z, and at equal z the one that was enabled last.
  static std::vector<BoxCollider*> OverlapPoint(Vec2 worldPoint);

  /// Takes the physics steps that this frame's game time has made due. The engine calls it.
  static void Update();

 private:
  struct Contact {
    Ref<BoxCollider> trigger, other;
    bool operator==(const Contact&) const = default;
  };

  static std::vector<Contact> FindContacts();
  static void Report(const Contact& contact, void (Component::*callback)(BoxCollider&));
  void Step();

  std::vector<Contact> contacts_;
  float secondsOwed_ = 0;
};

}  // namespace molarkit
