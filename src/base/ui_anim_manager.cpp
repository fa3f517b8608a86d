/*
 * Keeps static references to the root areas of the UI and turns a screen edge into an anchored
 * position. OnCreate fills them, and GetPosBy has the instance publish the root again if either
 * root reference has gone empty.
 */
#include "base/ui_anim_manager.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace molarkit {

void UIAnimManager::OnCreate() {
  if (instance) {
    Node& older = instance->GetNode();
    // PublishRoot fills this reference only when it is empty, so one that would die with the older
    // node is cleared first.
    if (RootRectTransform && RootRectTransform->GetNode().IsUnder(older)) RootRectTransform = nullptr;
    older.Destroy();
  }
  instance = this;
  PublishRoot();
  SafeAreaTransform = safeAreaTransform ? safeAreaTransform : RootTransform;
  ContentTransform = contentTransform ? contentTransform : SafeAreaTransform;
}

void UIAnimManager::PublishRoot() {
  RootTransform = rootTransform ? rootTransform : GetNode();
  if (!RootRectTransform) RootRectTransform = RootTransform->Get<RectTransform>();
}

Vec2 UIAnimManager::GetPosBy(const RectTransform& rect, MovePosition position) {
  if (instance && !(RootTransform && RootRectTransform)) instance->PublishRoot();
  if (!RootRectTransform) {
    if (position != MovePosition::ParentPosition) {
      Log::Error("[UIAnimaion] GetPosition: {} has no root: add a UIAnimManager to the canvas", rect.GetNode().name);
    }
    return Vec2(0);
  }

  // Half the root plus the panel's share up to its pivot. With a root 1920 high, a panel 400 high
  // and a pivot of 0.5, that is 960 + 200 = 1160, so the bottom edge gives y = -1160.
  const Vec2 outside = RootRectTransform->Size() * 0.5f + rect.Size() * rect.Pivot();
  const Vec2 start = startAnchoredPosition2D;
  switch (position) {
    case MovePosition::ParentPosition:
      return RootRectTransform->AnchoredPosition();
    case MovePosition::TopScreenEdge:
      return {start.x, outside.y};
    case MovePosition::BottomScreenEdge:
      return {start.x, -outside.y};
    case MovePosition::RightScreenEdge:
      return {outside.x, start.y};
    case MovePosition::LeftScreenEdge:
      return {-outside.x, start.y};
  }
  Log::Warning("[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
  return Vec2(0);
}

void UIAnimManager::StartDoRoutine(Routine routine) {
  if (instance) instance->StartRoutine(std::move(routine));
}

}  // namespace molarkit
