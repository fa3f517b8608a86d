#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace molarkit {

/// Where a rectangle lies in its parent's. Anchors and the pivot are fractions from the lower left corner.
struct Placement {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  /// Of the pivot, from its anchor.
  Vec2 position{0};
  /// Added to the span between the anchors.
  Vec2 size{0};
  Vec2 pivot{0.5f};
};

/// A rectangle of the UI, in canvas units, with its pivot on the node's origin.
///
/// The node's own position is the only one there is, so the node may be moved, scaled and tweened like any other: when
/// the anchor moves, it is carried along by as much. Every change reaches the children at once, and nothing runs in
/// between.
class RectTransform final : public Component {
 public:
  /// The rectangle of the parent node, or null.
  RectTransform* Parent() const;

  Vec2 Size() const { return size_; }
  /// In the node's own space.
  Rect LocalRect() const { return {-pivot_ * size_, size_}; }
  Rect WorldBounds() const;
  /// False for every point while the node is scaled to nothing.
  bool Contains(Vec2 worldPoint) const;

  void Place(const Placement& placement);

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  /// Keeps the offsets.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// Whatever the span between the anchors is.
  void SetSize(Vec2 size);

  /// From the lower left anchor to the lower left corner, and from the upper right one to the upper right corner.
  Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsets(Vec2 min, Vec2 max);

  /// Becomes `parent`'s last child, with the same anchors and anchored position.
  void MoveUnder(Node& parent);

 private:
  void OnEnable() override { Fit(); }
  Rect Span() const;
  void Fit();
  void FitChildren() const;

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{0};
  Vec2 size_{0};
  Vec2 anchorPoint_{0};  ///< In the parent's space, as of the last fit.
};

namespace tween {

/// Its target is the rectangle, not the node. It stays true when the window is resized on the way.
Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds);

}  // namespace tween
}  // namespace molarkit
