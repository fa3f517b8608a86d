/*
 * Ties scene nodes to the ads facade: one component hides the MREC when enabled, the other passes
 * toggle changes and button clicks to `TriggerEvent` under its event name.
 */
#include "base/ads/ads_controls.h"

#include "base/ads/ads_manager.h"
#include "base/ads/ads_settings.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace molarkit {

void AdsManagerMrecHelper::OnEnable() { AdsManager::HideMrec(); }

void AdsManagerUI::OnCreate() {
  if (!toggle) toggle = GetNode().Get<Toggle>();
  // A toggle is a button too, but its click must not switch it on again.
  if (!button && !GetNode().Get<Toggle>()) button = GetNode().Get<Button>();

  if (toggle) toggle->onValueChanged.Connect(*this, [this](bool isOn) { AdsManager::TriggerEvent(eventName, isOn); });
  if (button) button->onClick.Connect(*this, [this] { AdsManager::TriggerEvent(eventName, true); });
}

// The switches can change while this node is off, so a toggle takes the current value each time it
// is enabled. Other event names have no state to show.
void AdsManagerUI::OnEnable() {
  if (!toggle) return;
  if (eventName == AdsManager::TestForceBackupName) toggle->SetOn(AdsManager::TestForceBackup());
  if (eventName == AdsManager::AdUseTestIdName) toggle->SetOn(AdsManager::SettingsAds().useAdmobTestAdUnitId);
}

}  // namespace molarkit
