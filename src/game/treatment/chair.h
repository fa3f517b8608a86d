#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

/// The dental chair. It rises by growing towards the camera, which zooms in with it.
class Ghe final : public Component {
 public:
  /// Its scale when it is up, and when it is down.
  static constexpr float scale = 1.7f;
  static constexpr float scaleDown = 1;

  void ActiveGame(Action complete);
  void GoBack(Action complete);

 private:
  void OnCreate() override;
  void Travel(bool down, float delay, Action complete);

  Vec2 startLocalPos_{0};
};

}  // namespace molarkit
