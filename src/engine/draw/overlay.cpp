/*
 * Overlays are listed while they are enabled and sorted anew at each request. They all share one
 * fixed view, through which points pass between screen and world.
 */
#include "engine/draw/overlay.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/scene/live_list.h"

namespace molarkit {

std::vector<Overlay*> Overlay::InOrder() {
  std::vector<Overlay*> overlays = LiveList<Overlay>::All();
  // Stable, so overlays of equal order keep their order in the live list.
  std::ranges::stable_sort(overlays, {}, &Overlay::order);
  return overlays;
}

Rect Overlay::View() {
  constexpr float kHalfHeight = 7.2f;
  return Screen::View(Vec2(0), kHalfHeight);
}

Vec2 Overlay::ScreenToWorld(Vec2 screenPoint) { return Screen::ToView(View()) * screenPoint; }
Vec2 Overlay::WorldToScreen(Vec2 worldPoint) { return Screen::ToView(View()).Inverse() * worldPoint; }

void Overlay::OnEnable() { LiveList<Overlay>::Add(*this); }
void Overlay::OnDisable() { LiveList<Overlay>::Remove(*this); }

}  // namespace molarkit
