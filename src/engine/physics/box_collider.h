#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

/// A rectangle in its node's space that points and other colliders can be tested against. Without area it hits nothing.
class BoxCollider final : public Component {
 public:
  explicit BoxCollider(Vec2 size, Vec2 offset = Vec2(0)) : size(size), offset(offset) {}

  Vec2 size;
  Vec2 offset;
  /// A trigger is tested against all other colliders in every physics step, and both nodes hear of each contact.
  bool isTrigger = false;

  /// The upright rectangle round it, in the world.
  Rect Bounds() const;
  bool Contains(Vec2 worldPoint) const;
  bool Overlaps(const BoxCollider& other) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace molarkit
