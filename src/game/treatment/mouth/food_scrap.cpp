/*
 * Drops a loosened scrap by giving it gravity, and stops and hides it when it touches the ground
 * node.
 */
#include "game/treatment/mouth/food_scrap.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace molarkit {

void ThucAnThua::Remove() {
  removed = true;
  GetNode().GetOrAdd<RigidBody>().gravityScale = 1;
}

void ThucAnThua::OnTriggerEnter(BoxCollider& other) {
  if (other.GetNode().name != kGround) return;
  // The body is added by `Remove`, so a scrap may not have one yet.
  if (auto* body = GetNode().Get<RigidBody>()) {
    body->gravityScale = 0;
    body->velocity = Vec2(0);
  }
  GetNode().SetActive(false);
}

}  // namespace molarkit
