/*
 * Runs the base's part of a call, then passes it on to the item inside.
 */
#include "game/instruments/container.h"

#include "engine/physics/box_collider.h"

namespace molarkit {

void Container::ActiveGame() {
  Item::ActiveGame();
  Content().ActiveGame();
}

void Container::StartGame() {
  Item::StartGame();
  active_ = false;
  boxCollider_->SetEnabled(false);
  Content().StartGame();
}

void Container::SetInteract(bool it) {
  Item::SetInteract(it);
  Content().SetInteract(it);
}

void Container::ShowGuide() {
  // The content shows its guide whether or not the container pulses.
  if (Content().IsResting()) Item::ShowGuide();
  Content().ShowGuide();
}

}  // namespace molarkit
