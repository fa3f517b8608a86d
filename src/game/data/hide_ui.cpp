/*
 * Passes the toggle's changes through one static signal to the listeners, which adapt their nodes
 * and transparency.
 */
#include "game/data/hide_ui.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace molarkit {

bool HideUIManager::IsHide() { return instance && instance->toggle && instance->toggle->IsOn(); }

void HideUIManager::OnStart() {
  if (toggle) toggle->onValueChanged.Connect(*this, [](bool isOn) { OnHideUIChanged.Emit(isOn); });
}

void HideUIListener::OnCreate() {
  HideUIManager::OnHideUIChanged.Connect(*this, [this](bool isOn) { OnHideUIChanged(isOn); });
}

void HideUIListener::OnHideUIChanged(bool isOn) {
  for (const Ref<Node>& node : gameObjects) {
    if (node) node->SetActive(!isOn);
  }
  if (!autoAlphaWithCanvasGroup) return;
  // A `CanvasGroup` is added only for hiding; when the UI is shown, a node without one has nothing
  // to undo.
  if (isOn || GetNode().Get<CanvasGroup>()) GetNode().GetOrAdd<CanvasGroup>().alpha = isOn ? 0 : 1;
}

}  // namespace molarkit
