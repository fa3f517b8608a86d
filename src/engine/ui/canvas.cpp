/*
 * Draws a tree of UI, finds what lies under a point, and fits the canvas to the screen. Drawing
 * and hit testing walk the same tree in opposite orders, so what is drawn last is hit first. Both
 * stop at a nested overlay.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace molarkit {
namespace {

/// A canvas inside another is drawn and touched in its own turn.
bool BelongsToParent(const Node& child) { return child.IsActive() && !child.Get<Overlay>(); }

void DrawTree(const Node& node, Painter& painter) {
  const CanvasGroup* group = node.Get<CanvasGroup>();
  // Returns before anything is pushed, so pushes and pops stay paired. Hit testing ignores alpha:
  // an invisible group still takes touches unless its `blocksTouches` is off.
  if (group && group->alpha <= 0) return;
  if (group) painter.PushOpacity(group->alpha);
  if (group && group->clips) painter.PushClip(node.Require<RectTransform>().WorldBounds());

  for (const auto& component : node.Components()) {
    if (!component->IsLive()) continue;
    if (const auto* widget = dynamic_cast<Widget*>(component.get())) {
      widget->Draw(painter);
    } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      renderer->Draw(painter);
    }
  }
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (BelongsToParent(node.Child(i))) DrawTree(node.Child(i), painter);
  }

  if (group && group->clips) painter.PopClip();
  if (group) painter.PopOpacity();
}

// Appends hits from front to back: later children first, and the node itself after all its
// children. A node is listed once, however many of its widgets match.
void HitTestTree(Node& node, Vec2 worldPoint, std::vector<Node*>& hits) {
  if (const CanvasGroup* group = node.Get<CanvasGroup>()) {
    if (!group->blocksTouches) return;
    if (group->clips && !node.Require<RectTransform>().Contains(worldPoint)) return;
  }
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (BelongsToParent(node.Child(i))) HitTestTree(node.Child(i), worldPoint, hits);
  }
  for (const auto& component : node.Components()) {
    const auto* widget = dynamic_cast<Widget*>(component.get());
    if (widget && widget->IsLive() && widget->blocksTouches && widget->GetRect().Contains(worldPoint)) {
      return hits.push_back(&node);
    }
  }
}

}  // namespace

void Canvas::SetMatch(float match) {
  match_ = match;
  FitToScreen();
}

void Canvas::SetContentScale(float scale) {
  contentScale_ = scale;
  FitToScreen();
}

void Canvas::Draw(Painter& painter) { DrawTree(GetNode(), painter); }

void Canvas::HitTest(Vec2 worldPoint, std::vector<Node*>& hits) { HitTestTree(GetNode(), worldPoint, hits); }

void Canvas::OnLayout() {
  // Only a new screen size is noticed here, which is why the setters refit by themselves.
  if (screenSize_ != Screen::Size()) FitToScreen();
}

void Canvas::FitToScreen() {
  screenSize_ = Screen::Size();
  const Vec2 stretch = Vec2(screenSize_) / kReferenceSize;
  // A weighted geometric mean of the two stretches. On a 1600 by 1200 screen they are 1 and 1.33:
  // a match of 1 gives a canvas of 1200 by 900, a match of 0 one of 1600 by 1200.
  const float pixelsPerUnit = contentScale_ * std::pow(stretch.x, 1 - match_) * std::pow(stretch.y, match_);
  const Vec2 size = Vec2(screenSize_) / pixelsPerUnit;
  // The scale makes the canvas's height span the height of the view.
  GetNode().SetLocalScale(View().size.y / size.y).GetOrAdd<RectTransform>().SetSize(size);
}

void HeightMatch::OnCreate() { canvas_ = GetNode().GetAbove<Canvas>(); }

void HeightMatch::OnLayout() {
  RectTransform& rect = GetNode().Require<RectTransform>();
  const RectTransform* parent = rect.Parent();
  if (!canvas_ || !parent) return;
  // A canvas 1200 high gives 1200 / 900 = 1.33. One of 900 or less gives 1, so nothing is ever
  // shrunk.
  const float scale = std::max(1.0f, canvas_->GetNode().Require<RectTransform>().Size().y / Canvas::kReferenceSize.y);
  if (GetNode().LocalScale() != Vec2(scale)) GetNode().SetLocalScale(scale);
  // Dividing by the scale cancels it, so the rectangle still covers exactly its parent.
  if (const Vec2 size = parent->Size() / scale; rect.Size() != size) rect.SetSize(size);
}

}  // namespace molarkit
