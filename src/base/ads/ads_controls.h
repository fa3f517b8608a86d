#pragma once

#include <string>

#include "engine/scene/component.h"

namespace molarkit {

class Button;
class Toggle;

/// Hides the MREC whenever its node is switched on: for screens that an MREC must not cover.
class AdsManagerMrecHelper final : public Component {
  void OnEnable() override;
};

/// A developer's toggle or button that works one of the facade's test switches.
class AdsManagerUI final : public Component {
 public:
  /// Those of the same node, unless set.
  Ref<Toggle> toggle;
  Ref<Button> button;
  /// For `AdsManager::TriggerEvent`.
  std::string eventName;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace molarkit
