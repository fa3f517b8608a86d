/*
 * Answers point queries and tracks which colliders touch triggers. `Update` turns frame time into
 * fixed steps; each step lets components move, finds the contacts anew and compares them with
 * those of the step before to choose between enter, stay and exit.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/live_list.h"
#include "engine/scene/world.h"

namespace molarkit {

std::vector<BoxCollider*> Physics::OverlapPoint(Vec2 worldPoint) {
  const auto& colliders = LiveList<BoxCollider>::All();
  std::vector<BoxCollider*> hits;
  std::copy_if(colliders.rbegin(), colliders.rend(), std::back_inserter(hits),
               [&](const BoxCollider* collider) { return collider->Contains(worldPoint); });
  // The list was walked newest first and the sort is stable, so equal z keeps that order. The
  // lowest z is in front.
  std::ranges::stable_sort(hits, {}, [](const BoxCollider* collider) { return collider->GetNode().Z(); });
  return hits;
}

void Physics::Update() {
  Physics& physics = RunState<Physics>();
  // The remainder carries over to the next frame. Were the step 0.02, then 0.05 seconds owed would
  // run two steps and leave 0.01.
  for (physics.secondsOwed_ += Time::Delta(); physics.secondsOwed_ >= Time::kPhysicsStep;
       physics.secondsOwed_ -= Time::kPhysicsStep) {
    physics.Step();
  }
}

std::vector<Physics::Contact> Physics::FindContacts() {
  const auto& colliders = LiveList<BoxCollider>::All();
  std::vector<Contact> contacts;
  for (size_t i = 0; i < colliders.size(); ++i) {
    if (!colliders[i]->isTrigger) continue;
    for (size_t j = 0; j < colliders.size(); ++j) {
      // Keeps a trigger from meeting itself and a pair of triggers from being listed twice: those
      // at 1 and 3 are tested as (1, 3) but not as (3, 1). Other colliders are tested at every
      // index.
      const bool seenAlready = colliders[j]->isTrigger && j <= i;
      if (!seenAlready && colliders[i]->Overlaps(*colliders[j])) contacts.push_back({colliders[i], colliders[j]});
    }
  }
  return contacts;
}

void Physics::Step() {
  World::Get().Run(Phase::FixedUpdate);
  const std::vector<Contact> before = std::exchange(contacts_, FindContacts());
  for (const Contact& contact : before) {
    // Exits are reported before enters and stays. A collider that was disabled has left the live
    // list, so its contacts end here too.
    if (std::ranges::count(contacts_, contact) == 0) Report(contact, &Component::OnTriggerExit);
  }
  for (const Contact& contact : contacts_) {
    Report(contact, std::ranges::count(before, contact) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
  }
}

void Physics::Report(const Contact& contact, void (Component::*callback)(BoxCollider&)) {
  // A contact whose collider no longer exists ends without a call.
  if (!contact.trigger || !contact.other) return;
  const auto tell = [callback](const Node& node, BoxCollider& met) {
    for (size_t i = 0; i < node.Components().size(); ++i) {
      Component& component = *node.Components()[i];
      if (component.IsLive()) Guarded(node, [&] { (component.*callback)(met); });
    }
  };
  tell(contact.trigger->GetNode(), *contact.other);
  tell(contact.other->GetNode(), *contact.trigger);
}

}  // namespace molarkit
