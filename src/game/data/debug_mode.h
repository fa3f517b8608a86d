#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace molarkit {

class Toggle;

/// The hidden developer mode: a saved switch that taps on the version label turn on. It lives for the whole run.
/// Its node's first child is the developer panel, whose children are the buttons.
class DebugMode final : public Component {
 public:
  /// The tap that reaches this number switches the mode on, and the next one off.
  static constexpr int kUnlockTaps = 15;

  static inline Ref<DebugMode> instance;
  /// On every write of the switch, and once when the component starts.
  static inline Signal<bool> OnChanged;

  /// One of the panel's buttons, which shows and hides the others. Optional.
  Ref<Toggle> showHideToggle;

  /// Read from the saved preferences once in a run, so that deleting them leaves the mode as it is until the next
  /// launch.
  static bool IsOn();
  static void SetIsOn(bool on);

  /// The taps so far in this run. Without an instance it is 0, and cannot be set.
  static int Count() { return instance ? instance->count_ : 0; }
  static void SetCount(int count);

  /// Shows or hides the panel's backdrop and every button but the one of that name.
  void ShowHideButtons(std::string_view buttonName, bool active);

 private:
  void OnCreate() override;
  void OnStart() override;

  int count_ = 0;
};

/// Lets a scene react to developer mode.
class DebugModeListenner final : public Component {
 public:
  Signal<> debugIsOn;
  Signal<> debugIsOff;

  void DebugModeOnChanged(bool isOn) const { (isOn ? debugIsOn : debugIsOff).Emit(); }

 private:
  void OnCreate() override;
};

}  // namespace molarkit
