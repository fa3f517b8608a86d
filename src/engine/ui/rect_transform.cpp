/*
 * Works out a rectangle's size and its node's position from the parent's rectangle. Setters store
 * anchors, pivot or size and call Fit(), which goes on to the children when the size has changed.
 * anchorPoint_ links the two kinds of position: the node's local position is that point plus the
 * anchored position.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/node.h"

namespace molarkit {

RectTransform* RectTransform::Parent() const { return GetNode().Parent()->Get<RectTransform>(); }

Rect RectTransform::WorldBounds() const { return GetNode().ToWorld().Bounds(LocalRect()); }

bool RectTransform::Contains(Vec2 worldPoint) const {
  const Vec2 scale = GetNode().WorldScale();
  return scale.x != 0 && scale.y != 0 && LocalRect().Contains(GetNode().ToLocal(worldPoint));
}

void RectTransform::Place(const Placement& placement) {
  anchorMin_ = placement.anchorMin;
  anchorMax_ = placement.anchorMax;
  sizeDelta_ = placement.size;
  pivot_ = placement.pivot;
  Fit();
  // A new pivot shifts LocalRect() even when the size stays the same, and Fit() alone would then
  // leave the children where they were.
  FitChildren();
  SetAnchoredPosition(placement.position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Fit();
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(GetNode().LocalPosition()) - anchorPoint_; }

void RectTransform::SetAnchoredPosition(Vec2 position) { GetNode().SetLocalPosition(anchorPoint_ + position); }

void RectTransform::SetSize(Vec2 size) {
  sizeDelta_ = size - Span().size;
  Fit();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta_ = max - min;
  Fit();
  // The reverse of OffsetMin(). It comes after Fit() because it is measured from the refreshed
  // anchorPoint_.
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::MoveUnder(Node& parent) {
  GetNode().SetParentKeepingLocalPose(parent);
  Fit();
}

// With a parent reaching from -100 to 100 and anchors at 0.25 and 0.75, the span starts at -50 and
// is 100 wide; a sizeDelta_ of -20 then makes this rectangle 80 wide.
Rect RectTransform::Span() const {
  const RectTransform* parent = Parent();
  const Rect whole = parent ? parent->LocalRect() : Rect();
  return {whole.min + whole.size * anchorMin_, whole.size * (anchorMax_ - anchorMin_)};
}

void RectTransform::Fit() {
  const Rect span = Span();
  if (const Vec2 anchorPoint = span.min + span.size * pivot_; anchorPoint != anchorPoint_) {
    // Read against the old anchorPoint_, before it is replaced, so that the same offset can be
    // applied to the new one.
    const Vec2 anchored = AnchoredPosition();
    anchorPoint_ = anchorPoint;
    SetAnchoredPosition(anchored);
  }
  const Vec2 size = span.size + sizeDelta_;
  if (std::exchange(size_, size) != size) FitChildren();
}

void RectTransform::FitChildren() const {
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    if (RectTransform* child = GetNode().Child(i).Get<RectTransform>()) child->Fit();
  }
}

Tween tween::AnchoredMove(RectTransform& rect, Vec2 to, float seconds) {
  return To(
      rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 at) { rect.SetAnchoredPosition(at); }, to,
      seconds);
}

}  // namespace molarkit
