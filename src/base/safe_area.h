#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

/// Keeps a panel that fills the screen clear of notches and rounded corners. It fits the panel again when the screen
/// is resized or turned. A side inset of any width gives the same fixed margin.
class SafeArea final : public Component {
 public:
  bool ConformX = true;
  bool ConformY = true;
  /// Logs every fit, as developer mode does.
  bool Logging = false;

  /// In screen pixels, as of the last fit.
  Rect LastSafeArea() const { return lastSafeArea_; }

 private:
  void OnCreate() override;
  void OnStart() override { Refresh(); }
  void OnLateUpdate() override { Refresh(); }
  void Refresh();

  Vec2i lastScreenSize_{0};
  Rect lastSafeArea_;
};

/// Fits a panel that fills the screen exactly into the safe area, once, when it is created.
class T_NotchCheck final : public Component {
 private:
  void OnCreate() override;
};

}  // namespace molarkit
