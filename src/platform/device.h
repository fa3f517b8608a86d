#pragma once

#include <string>

#include "engine/core/enum.h"
#include "platform/services.h"

namespace molarkit::platform {

MOLARKIT_ENUM(System, Desktop, Android, IPhone, Mac);

enum class Reachability { None, Carrier, LocalNetwork };

/// The phone, tablet or computer that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual System RunsOn() const = 0;
  virtual Reachability InternetReachability() const = 0;
  /// The internet is reachable, over any kind of network.
  bool IsOnline() const { return InternetReachability() != Reachability::None; }
  /// The same on every launch.
  virtual std::string UniqueId() = 0;
  /// Where the user finds what developer tools write.
  virtual std::string DesktopDir() const = 0;

  /// One vibration of the default kind.
  virtual void Vibrate() = 0;
  /// Hands the address to the browser, the store or the mail app.
  virtual void OpenUrl(const std::string& url) = 0;
};

inline bool IsAndroid() { return Get<Device>().RunsOn() == System::Android; }
inline bool IsIPhone() { return Get<Device>().RunsOn() == System::IPhone; }
inline bool IsApple() { return IsIPhone() || Get<Device>().RunsOn() == System::Mac; }

}  // namespace molarkit::platform
