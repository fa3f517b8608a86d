/*
 * Turns a touch position into a value from 0 to 1 and shows it on the optional fill and handle.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace molarkit {

void Slider::SetValue(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // The new value is stored before the listeners run, and setting the same one again stops here.
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  onValueChanged.Emit(value);
}

void Slider::OnTouchDrag() {
  const Rect track = GetRect().LocalRect();
  if (IsUsable() && track.size.x > 0) SetValue((LocalPointer().x - track.min.x) / track.size.x);
}

void Slider::ShowValue() {
  if (fill) fill->fillAmount = value_;
  if (handle) handle->SetAnchors({value_, 0.5f}, {value_, 0.5f});
}

}  // namespace molarkit
