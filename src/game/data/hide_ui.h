#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace molarkit {

class Toggle;

/// A toggle that hides the UI, for clean pictures of the game. The newest manager is the `instance`.
class HideUIManager final : public Component {
 public:
  static inline Ref<HideUIManager> instance;
  static inline Signal<bool> OnHideUIChanged;

  /// Optional.
  Ref<Toggle> toggle;

  /// False without a manager or a toggle.
  static bool IsHide();

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;
};

/// A part of the UI that `HideUIManager` hides.
class HideUIListener final : public Component {
 public:
  /// This node is made transparent.
  bool autoAlphaWithCanvasGroup = true;
  /// These are deactivated.
  std::vector<Ref<Node>> gameObjects;

  void OnHideUIChanged(bool isOn);

 private:
  void OnCreate() override;
  void OnEnable() override { OnHideUIChanged(HideUIManager::IsHide()); }
};

}  // namespace molarkit
