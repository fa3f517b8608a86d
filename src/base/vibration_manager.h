#pragma once

#include "engine/scene/component.h"

namespace molarkit {

class Toggle;

/// Keeps the player's vibration switch, and spaces out requests to vibrate. The newest manager is the `instance`.
class VibrationManager final : public Component {
 public:
  /// A request must come more than this many game seconds after the last accepted one.
  static constexpr double vibrationDelay = 0.1;

  static inline Ref<VibrationManager> instance;
  /// The game time of the last accepted request.
  static inline double lastTime = 0;

  /// Optional.
  Ref<Toggle> vibrationsToggle;

  /// Above 0 is on, as it is after a fresh install. It is read from the saved preferences once in a run.
  static int IsOn();
  static void SetIsOn(int value);
  /// Lets the instance's toggle show and change the switch.
  static void CheckIsOn();
  void OnToggleChanged(bool isOn);

  /// 0 is none, 1 light, 2 medium and 3 heavy.
  static void Vibrate(int power);
  /// The device's own vibration, whatever the switch says.
  static void TriggerDefault();

  // The places for a haptics library, one for each kind of feedback. The game uses none.
  static void TriggerVibrate() {}
  static void TriggerSelection() {}
  static void TriggerSuccess() {}
  static void TriggerWarning() {}
  static void TriggerFailure() {}
  static void TriggerLightImpact() {}
  static void TriggerMediumImpact() {}
  static void TriggerHeavyImpact() {}

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnEnable() override { ShowSwitch(); }
  void ShowSwitch() const;
};

}  // namespace molarkit
