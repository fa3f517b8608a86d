#pragma once

#include <string>

#include "engine/scene/component.h"

namespace molarkit {

class Button;
class Label;

/// The version label. Taps on it count towards developer mode.
class VersionInfo final : public Component {
 public:
  /// When unset, those of the same node. Both are optional.
  Ref<Label> version;
  Ref<Button> button;

  /// Shows the app's version and the build's number. It does so by itself at its start and after every load.
  void UpdateVersionInfo();
  void DataManagerOnLoaded() { UpdateVersionInfo(); }
  void SetText(std::string text);

 private:
  void OnCreate() override;
  void OnStart() override { UpdateVersionInfo(); }
};

}  // namespace molarkit
