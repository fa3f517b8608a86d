#pragma once

#include "engine/ui/widget.h"

namespace molarkit {

/// A window on a wider rectangle that the finger drags sideways. It glides on after a flick and springs back from
/// beyond its ends. A touch on a button in it becomes a drag, and no tap, once the finger has moved far enough.
class ScrollView final : public Control {
 public:
  /// A child whose anchors and pivot are on its left edge. While it is narrower than the view it rests in the middle.
  Ref<RectTransform> content;

  /// From 0 at the left end to 1 at the right.
  float HorizontalPosition() const;
  void SetHorizontalPosition(float position);

 private:
  void OnCreate() override;
  void OnDisable() override { dragging_ = false; }
  void OnTouchDown() override;
  void OnTouchDrag() override;
  void OnTouchUp() override { dragging_ = false; }
  void OnUpdate() override;
  void OnLayout() override;

  void TakeOverDrag();
  void Glide(float seconds);
  /// By how much the content is wider than the view.
  float Overhang() const;
  float WithinEnds(float scrolled) const;

  float scrolled_ = 0;  ///< Canvas units from the left end.
  float velocity_ = 0;
  float fingerDownAt_ = 0;
  float scrolledAtGrab_ = 0;
  bool dragging_ = false;
};

}  // namespace molarkit
