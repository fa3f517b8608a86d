/*
 * Small helpers move nodes in the world and tell whether the pointer is over the UI.
 */
#include "game/data/util.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace molarkit {

void Util::SetPosition(Node& tf, float x, float y) { tf.SetPosition(x, y); }

void Util::SetPositionNewZ(Node& tf, float z) { tf.SetZ(z); }

// `source` must have a parent, since the result is relative to it. The offset from child to source
// is kept: with source at x 2, child at 5 and target at 10, source goes to 7 in the world.
Vec3 Util::GetLocalMoveToChildSourceSamePosTargetParent(const Node& source, const Node& childSource,
                                                        const Node& target) {
  const Vec2 destination = target.Position() - childSource.Position() + source.Position();
  return {source.Parent()->ToLocal(destination), target.Z() - source.Parent()->Z()};
}

std::vector<Node*> UI_Util::GetEventSystemRaycastResults() { return Input::UiHitsAt(Input::Pointer()); }

bool UI_Util::IsPointerOverUIElement(const std::vector<Node*>& hits) {
  return std::ranges::any_of(
      hits, [](const Node* hit) { return hit->layer.empty() || hit->layer == "UI" || hit->layer == "Ignore Raycast"; });
}

}  // namespace molarkit
