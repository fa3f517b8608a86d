/*
 * Forwards trigger contacts to an item, but only while that item can interact and the other node
 * bears the expected name.
 */
#include "game/instruments/contact_relay.h"

#include "engine/physics/box_collider.h"
#include "game/treatment/item.h"

namespace molarkit {

bool VaCham::Counts(const BoxCollider& other) const {
  return vaChamParent->CanInteract() && other.GetNode().name == vachamObjectName;
}

void VaCham::OnTriggerEnter(BoxCollider& other) {
  // Contacts that do not count leave the flag clear.
  if (daPhatHien_ || !Counts(other)) return;
  vaChamParent->Vacham(other.GetNode());
  daPhatHien_ = true;
}

void VaCham2::OnTriggerExit(BoxCollider& other) {
  if (!Counts(other)) return;
  vaChamParent->ThoatVacham(other.GetNode());
  daPhatHien_ = false;
}

}  // namespace molarkit
