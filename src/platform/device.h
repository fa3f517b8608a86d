#pragma once

#include <string>

namespace molarkit::platform {

/// The phone, tablet or computer that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  /// The internet is reachable, over any kind of network.
  virtual bool IsOnline() const = 0;
  /// The same on every launch.
  virtual std::string UniqueId() = 0;
  /// Where the user finds what developer tools write.
  virtual std::string DesktopDir() const = 0;

  /// One vibration of the default kind.
  virtual void Vibrate() = 0;
  /// Hands the address to the browser, the store or the mail app.
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace molarkit::platform
