#pragma once

#include "platform/device.h"

namespace molarkit::platform {

/// A desktop computer. It has no motor and opens no browser: both only go to the log.
class LocalDevice : public Device {
 public:
  /// "platform" and "carrier" of the settings' "device" make it pass for a phone.
  System RunsOn() const override;
  Reachability InternetReachability() const override;
  /// Drawn at random on first use and kept in the data folder, so it says nothing of the machine.
  std::string UniqueId() override;
  /// The data folder when the user has no desktop folder.
  std::string DesktopDir() const override;

  void Vibrate() override;
  void OpenUrl(const std::string& url) override;
};

}  // namespace molarkit::platform
