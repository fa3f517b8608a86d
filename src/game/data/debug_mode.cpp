/*
 * Keeps the developer switch in two places, a cached value for the run and a saved preference, and
 * tells listeners when it is written. Taps arrive through `SetCount`, which turns a count into a
 * call of `SetIsOn`.
 */
#include "game/data/debug_mode.h"

#include "base/color_extend.h"
#include "base/keep_first.h"
#include "base/transform_extend.h"
#include "engine/core/run_state.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace molarkit {
namespace {

constexpr const char* kKey = "DebugModeIsOn";
constexpr float kBackdropAlpha = 0.1f;

/// The switch as the run knows it: -1 until it is first read from the saved preferences, and then 1 for on.
struct Switch {
  int isOn = -1;
};

int& Cached() { return RunState<Switch>().isOn; }

}  // namespace

bool DebugMode::IsOn() {
  int& isOn = Cached();
  if (isOn == -1) isOn = Preferences::GetInt(kKey);
  return isOn == 1;
}

void DebugMode::SetIsOn(bool on) {
  // Starts the taps afresh, so that switching on again takes all 15.
  if (!on && instance) instance->count_ = 0;
  Cached() = on ? 1 : 0;
  Preferences::SetInt(kKey, Cached());
  Preferences::Flush();
  Log::Info("Debug mode is {}", on ? "ON" : "OFF");
  // Comes after the cache is written, so a listener that asks `IsOn` gets the new value.
  OnChanged.Emit(on);
}

void DebugMode::SetCount(int count) {
  if (!instance) return;
  // Stored before the switch is written: the 16th tap switches off, and `SetIsOn` must be able to
  // put the count back to 0.
  instance->count_ = count;
  if (count == kUnlockTaps) {
    SetIsOn(true);
    Log::Info("Debug mode is ON");
  } else if (count > kUnlockTaps) {
    SetIsOn(false);
  }
}

void DebugMode::ShowHideButtons(std::string_view buttonName, bool active) {
  Node& panel = GetNode().Child(0);
  if (Image* backdrop = panel.Get<Image>()) ColorExtend::SetAlpha(*backdrop, active ? kBackdropAlpha : 0);
  for (Node* button : TransformExtend::GetChilds(panel)) {
    if (button->name != buttonName) button->SetActive(active);
  }
}

void DebugMode::OnCreate() { KeepFirst(instance, *this); }

void DebugMode::OnStart() {
  // Brings listeners connected during creation up to date; one that connects later hears nothing
  // until the next write.
  OnChanged.Emit(IsOn());
  if (!showHideToggle) return;
  showHideToggle->onValueChanged.Connect(*this,
                                         [this](bool on) { ShowHideButtons(showHideToggle->GetNode().name, on); });
}

void DebugModeListenner::OnCreate() {
  DebugMode::OnChanged.Connect(*this, [this](bool isOn) { DebugModeOnChanged(isOn); });
}

}  // namespace molarkit
