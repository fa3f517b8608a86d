/*
 * Caches the vibration switch for the run, writes changes through to the preferences, and lets a
 * request pass when the switch is on and enough game time has gone by. The static calls share one
 * cached value and one lastTime, whichever manager is the instance.
 */
#include "base/vibration_manager.h"

#include <utility>

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "platform/device.h"
#include "platform/services.h"

namespace molarkit {
namespace {

constexpr const char* kKey = "VibrationsController";

enum Power { kNone, kLight, kMedium, kHeavy };

/// The switch as the run knows it: -1 until it is first read from the saved preferences.
struct Switch {
  int isOn = -1;
};

int& Cached() { return RunState<Switch>().isOn; }

}  // namespace

int VibrationManager::IsOn() {
  int& isOn = Cached();
  if (isOn == -1) isOn = Preferences::GetInt(kKey, 1);
  return isOn;
}

void VibrationManager::SetIsOn(int value) {
  // Before the first read the cache holds -1, so a first 0 or 1 is saved even if it equals the
  // stored value.
  if (value != std::exchange(Cached(), value)) {
    Preferences::SetInt(kKey, value);
    Preferences::Flush();
  }
}

void VibrationManager::CheckIsOn() {
  if (!instance || !instance->vibrationsToggle) return;
  VibrationManager& manager = *instance;
  manager.vibrationsToggle->onValueChanged.Connect(manager, [&manager](bool isOn) { manager.OnToggleChanged(isOn); });
  manager.ShowSwitch();
}

void VibrationManager::OnToggleChanged(bool isOn) {
  SetIsOn(isOn);
  if (isOn) TriggerSelection();
}

void VibrationManager::Vibrate(int power) {
  if (power == kNone || IsOn() <= 0 || Time::Now() - lastTime <= vibrationDelay) return;
  // Any non-zero power takes the slot, so a value above 3 triggers nothing yet holds back the next
  // request.
  lastTime = Time::Now();
  if (power == kLight) TriggerLightImpact();
  if (power == kMedium) TriggerMediumImpact();
  if (power == kHeavy) TriggerHeavyImpact();
}

void VibrationManager::TriggerDefault() { platform::Get<platform::Device>().Vibrate(); }

// lastTime is static, so a manager that starts begins the wait afresh.
void VibrationManager::OnStart() { lastTime = Time::Now(); }

void VibrationManager::ShowSwitch() const {
  if (vibrationsToggle) vibrationsToggle->SetOn(IsOn() > 0);
}

}  // namespace molarkit
