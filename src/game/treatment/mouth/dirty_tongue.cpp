/*
 * Shows an arrow over the tongue's dirt once the mouth is open, if asked to, and turns an accepted
 * tap into an event.
 */
#include "game/treatment/mouth/dirty_tongue.h"

#include "game/data/event_bus.h"
#include "game/treatment/arrows.h"

namespace molarkit {

void LuoiBan::ShowArrow() { Arrows::Instance->Show(arrowPoint.Get(), Vec2(0), Arrows::kAboveCentre); }

void LuoiBan::OnTap() {
  // Tests and clears the flag in one go, so a second tap posts nothing.
  if (!std::exchange(canInteract, false)) return;
  Arrows::Instance->Hide();
  PostEvent(*this, EventID::LuoiBanClicked);
}

void LuoiBan::DoneScale() {
  if (showArrowAtStart) ShowArrow();
}

float LuoiBan::Lift() const {
  if (Patient() == LevelId::HaMa) return -0.5f;
  return Patient() == LevelId::Dinosaur ? 1.5f : 0;
}

}  // namespace molarkit
