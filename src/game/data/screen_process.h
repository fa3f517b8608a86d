#pragma once

#include "engine/scene/node.h"

namespace molarkit {

/// Adapts a level to the screen. The newest one is the `Instance`.
class ScreenProcess final : public Component {
 public:
  static inline Ref<ScreenProcess> Instance;

  float levelBackgroundLocalScale = 1;
  bool is43 = false;

  /// Scales the background of a level that starts.
  void ProcessBgInGame(Node& bgTf) const { bgTf.SetLocalScale(levelBackgroundLocalScale); }

  /// Hooks for 4:3 screens: when a level has been created, and on the way home. Neither has anything to adjust.
  void ProcessScreen43AtLevel() {}
  void ProcessScreen43BackToHome() {}
  void ProcessScreen43AtHome() { is43 = true; }

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace molarkit
