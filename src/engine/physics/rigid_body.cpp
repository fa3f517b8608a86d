/*
 * Adds gravity to the velocity before moving the node, so each step already uses the new velocity.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace molarkit {

void RigidBody::OnFixedUpdate() {
  constexpr float kGravity = 9.81f;
  velocity.y -= kGravity * gravityScale * Time::kPhysicsStep;
  if (velocity != Vec2(0)) GetNode().SetPosition(Vec2(GetNode().Position()) + velocity * Time::kPhysicsStep);
}

}  // namespace molarkit
