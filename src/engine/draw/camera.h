#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

/// An orthographic view of the world, centred on its node.
class Camera final : public Component {
 public:
  /// The newest live camera: the one that the world is drawn and touched through. Null without any.
  static Camera* Main();

  /// Half the height of the view, in units.
  float orthographicSize = 5;
  Color background;

  /// The part of the world that is on screen.
  Rect View() const;
  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec2 worldPoint) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace molarkit
