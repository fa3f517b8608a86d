/*
 * Converts between screen and world through the view rectangle, worked out afresh from the node's
 * position on each call. Cameras are listed only while enabled, which is how Main finds one.
 */
#include "engine/draw/camera.h"

#include "engine/core/screen.h"
#include "engine/scene/live_list.h"
#include "engine/scene/node.h"

namespace molarkit {

Camera* Camera::Main() { return LiveList<Camera>::All().empty() ? nullptr : LiveList<Camera>::All().back(); }

Rect Camera::View() const { return Screen::View(GetNode().Position(), orthographicSize); }
Vec2 Camera::ScreenToWorld(Vec2 screenPoint) const { return Screen::ToView(View()) * screenPoint; }
// The inverse of the map in ScreenToWorld, so the two undo each other.
Vec2 Camera::WorldToScreen(Vec2 worldPoint) const { return Screen::ToView(View()).Inverse() * worldPoint; }

void Camera::OnEnable() { LiveList<Camera>::Add(*this); }
void Camera::OnDisable() { LiveList<Camera>::Remove(*this); }

}  // namespace molarkit
