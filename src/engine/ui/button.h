#pragma once

#include "engine/ui/widget.h"

namespace molarkit {

/// A rectangle that can be tapped.
class Button : public Control {
 public:
  Signal<> onClick;
  /// The child that is squashed under the finger and springs back. The button itself keeps its size, so that a finger
  /// on its edge does not slip off. Optional.
  Ref<Node> face;

 protected:
  virtual void Click() { onClick.Emit(); }

 private:
  void OnTouchDown() override;
  void OnTap() override;
  void OnTouchUp() override;
  void OnDisable() override;
};

/// A button that switches between on and off.
class Toggle final : public Button {
 public:
  Signal<bool> onValueChanged;
  /// Shown while the toggle is on. Optional.
  Ref<Node> checkMark;

  bool IsOn() const { return on_; }
  /// Tells the listeners, if that is a change.
  void SetOn(bool on);

 private:
  void OnCreate() override { ShowState(); }
  void Click() override;
  void ShowState();

  bool on_ = false;
};

}  // namespace molarkit
