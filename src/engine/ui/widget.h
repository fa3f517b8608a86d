#pragma once

#include "engine/ui/rect_transform.h"

namespace molarkit {

class Painter;

/// Something in a canvas that is seen or touched. It fills its node's `RectTransform`.
class Widget : public Component {
 public:
  /// Stops the finger from reaching what lies behind.
  bool blocksTouches = true;

  RectTransform& GetRect() const;
  virtual void Draw(Painter& /*painter*/) const {}

 private:
  mutable Ref<RectTransform> rect_;
};

/// A widget that answers to the finger.
class Control : public Widget, public TouchHandler {
 public:
  /// One that is not still blocks the finger.
  bool interactable = true;

  /// Its own flag, and that of every canvas group above it.
  bool IsUsable() const;

 protected:
  /// The finger in this node's space.
  Vec2 LocalPointer() const;
};

/// Settings for a node of a canvas and all that is under it.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  /// When false, the finger passes through all of it.
  bool blocksTouches = true;
  /// Nothing is seen or touched outside this node's rectangle.
  bool clips = false;
};

}  // namespace molarkit
