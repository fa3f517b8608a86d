#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

/// Lets its node fall. Nothing stops it but code.
class RigidBody final : public Component {
 public:
  /// Units a second, in the world.
  Vec2 velocity{0};
  float gravityScale = 1;

 private:
  void OnFixedUpdate() override;
};

}  // namespace molarkit
