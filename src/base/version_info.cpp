/*
 * Fills the label with the app and bundle versions at the start and again when DataManager reports
 * a load, and adds one to the DebugMode count on each click of the button.
 */
#include "base/version_info.h"

#include "engine/core/application.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/data_manager.h"
#include "game/data/debug_mode.h"

namespace molarkit {

void VersionInfo::OnCreate() {
  if (!button) button = GetNode().Get<Button>();
  if (button) {
    button->onClick.Connect(*this, [] {
      DebugMode::SetCount(DebugMode::Count() + 1);
      Log::Info("VersionInfo {} click", DebugMode::Count());
    });
  }
  DataManager::OnLoaded.Connect(*this, [this] { DataManagerOnLoaded(); });
}

void VersionInfo::UpdateVersionInfo() {
  SetText(fmt::format("VERSION {} [{}]", Application::Version(), DataManager::BundleVersion()));
}

void VersionInfo::SetText(std::string text) {
  // Looked up on first use, so this does not depend on OnCreate. With no label the text is
  // dropped.
  if (!version) version = GetNode().Get<Label>();
  if (version) version->SetText(std::move(text));
}

}  // namespace molarkit
