/*
 * Gives widgets their rectangle, looked up on first use and then kept, and tells controls whether
 * they are usable and where the pointer is.
 */
#include "engine/ui/widget.h"

#include "engine/draw/overlay.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace molarkit {

RectTransform& Widget::GetRect() const {
  if (!rect_) rect_ = GetNode().Require<RectTransform>();
  return *rect_;
}

bool Control::IsUsable() const {
  // Starts at this node, so a group on the control itself counts too.
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const CanvasGroup* group = node->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

Vec2 Control::LocalPointer() const { return GetNode().ToLocal(Overlay::ScreenToWorld(Input::Pointer())); }

}  // namespace molarkit
