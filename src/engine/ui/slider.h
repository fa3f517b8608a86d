#pragma once

#include "engine/ui/widget.h"

namespace molarkit {

class Image;

/// A value from 0 at the left end to 1 at the right. One that is not `interactable` is a progress bar.
class Slider final : public Control {
 public:
  Signal<float> onValueChanged;
  /// A filled image that shows the value. Optional.
  Ref<Image> fill;
  /// A child that rides on the value. Optional.
  Ref<RectTransform> handle;

  float Value() const { return value_; }
  /// Kept within 0..1. Tells the listeners, if that is a change.
  void SetValue(float value);

 private:
  void OnCreate() override { ShowValue(); }
  void OnTouchDrag() override;
  void ShowValue();

  float value_ = 0;
};

}  // namespace molarkit
