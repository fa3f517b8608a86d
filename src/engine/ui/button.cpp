/*
 * Squashes and releases a button's face, and turns a tap into a click. Each animation first kills
 * those on the face, so two never pull at its scale together.
 */
#include "engine/ui/button.h"

#include "engine/scene/node.h"

namespace molarkit {
namespace {

constexpr Vec2 kSquashed(0.93f, 0.85f);
constexpr float kSquashSeconds = 0.07f;
constexpr float kSpringSeconds = 0.55f;

}  // namespace

void Button::OnTouchDown() {
  if (!face || !IsUsable()) return;
  tween::Kill(*face);
  tween::Scale(*face, kSquashed, kSquashSeconds).Unscaled();
}

void Button::OnTap() {
  if (IsUsable()) Click();
}

// Does not ask `IsUsable`, so a button disabled while held still springs back.
void Button::OnTouchUp() {
  if (!face) return;
  tween::Kill(*face);
  tween::Scale(*face, 1, kSpringSeconds).SetEase(Ease::OutElastic).Unscaled();
}

// A button that is hidden under the finger hears of no release.
void Button::OnDisable() {
  if (!face) return;
  tween::Kill(*face);
  face->SetLocalScale(1);
}

void Toggle::SetOn(bool on) {
  // The new value is stored before the listeners run; setting the same value again tells nobody.
  if (std::exchange(on_, on) == on) return;
  ShowState();
  onValueChanged.Emit(on);
}

void Toggle::Click() {
  // Switches first, so `onClick` listeners already see the new state.
  SetOn(!on_);
  Button::Click();
}

void Toggle::ShowState() {
  if (checkMark) checkMark->SetActive(on_);
}

}  // namespace molarkit
