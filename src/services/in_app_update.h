#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "platform/store.h"

namespace molarkit {

class Button;
class Label;

/// Asks the store for a newer version, and offers it on a panel. It lives for the whole run.
class InAppUpdate final : public Component {
 public:
  /// Hears nothing for success, and otherwise an error's name, "later" or "not_available". May be empty.
  using Outcome = std::function<void(const std::optional<std::string>& error)>;

  static constexpr std::string_view TAG = "IN_APP_UPDATE ";
  static inline Ref<InAppUpdate> instance;

  /// The panel.
  Ref<Node> content;
  Ref<Button> updateButton;
  Ref<Button> laterButton;
  Ref<Label> updateStatus;

  /// Only Android's store is asked; elsewhere the answer is false at once.
  Routine CheckForUpdate(std::function<void(bool)> isAvaiable);
  /// Runs until the panel is hidden. A forced update has no later button.
  Routine DOShow(Outcome onUpdateError, bool forceUpdate);
  /// Installs the update that the last check found.
  Routine UpdateApp(Outcome onUpdateError);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdateClicked();
  void OnLaterClicked();
  void OnRechecked(bool isAvailable);
  void OnUpdateEnded(const std::optional<std::string>& error);
  void Report(const std::optional<std::string>& error) const;
  void SetButtonsUsable(bool usable);
  void ShowAvailability();

  std::optional<platform::UpdateInfo> appUpdateInfo_;
  Outcome onUpdateError_;
};

}  // namespace molarkit
