#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

class Painter;

/// A tree that lies over the world: drawn after it, touched before it, and unmoved by the camera. The UI's canvas is
/// one. Its nodes stand in a fixed view that is 14.4 units high and centred on the origin.
class Overlay : public Component {
 public:
  /// The live overlays, back to front.
  static std::vector<Overlay*> InOrder();
  static Rect View();
  static Vec2 ScreenToWorld(Vec2 screenPoint);
  static Vec2 WorldToScreen(Vec2 worldPoint);

  /// A greater order lies in front.
  int order = 0;

  /// Draws all that is under the overlay's node; the world's pass leaves that alone.
  virtual void Draw(Painter& painter) = 0;
  /// Appends the nodes that block the finger at `worldPoint`, front-most first.
  virtual void HitTest(Vec2 worldPoint, std::vector<Node*>& hits) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace molarkit
