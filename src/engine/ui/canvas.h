#pragma once

#include "engine/draw/overlay.h"

namespace molarkit {

/// The top of a tree of UI. Its rectangle always covers the screen. All under it, renderers included, is drawn in tree
/// order, and its widgets take the finger in the reverse order.
class Canvas final : public Overlay {
 public:
  /// The canvas's size on a screen of this shape. One unit is then one pixel of a drawing.
  static constexpr Vec2 kReferenceSize{1600, 900};

  /// On other screens, a match of 0 keeps the reference width and 1 the height.
  float Match() const { return match_; }
  void SetMatch(float match);
  /// On top of the match: below 1 everything is drawn smaller, and the canvas has that much more room.
  void SetContentScale(float scale);

  void Draw(Painter& painter) override;
  void HitTest(Vec2 worldPoint, std::vector<Node*>& hits) override;

 private:
  void OnCreate() override { FitToScreen(); }
  void OnLayout() override;
  void FitToScreen();

  float match_ = 1;
  float contentScale_ = 1;
  Vec2i screenSize_{0};
};

/// Fills its parent, but draws what it holds as large as a canvas that matched the screen's height would, where that
/// is larger. A squarer screen shrinks the whole canvas to keep its width, which the corners of a screen do not need:
/// there buttons keep the size that they have for a finger on a wider screen.
class HeightMatch final : public Component {
 private:
  void OnCreate() override;
  void OnLayout() override;

  Ref<Canvas> canvas_;
};

}  // namespace molarkit
