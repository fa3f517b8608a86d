/*
 * Answers questions about the device from the local settings, the backend and the data folder, so
 * a desktop can pass for another system. Settings are read again on each call, while the
 * identifier is stored in a file and reused.
 */
#include "platform/local/local_device.h"

#include <cstdlib>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_settings.h"

namespace molarkit::platform {

System LocalDevice::RunsOn() const {
  const auto system = EnumFromName<System>(LocalSettings::Value("device", "platform", NameOf(System::Desktop)));
  // A name that matches no system is reported and treated as Desktop.
  if (!system) LocalSettings::WarnIgnored("device", "platform");
  return system.value_or(System::Desktop);
}

Reachability LocalDevice::InternetReachability() const {
  // The backend's offline switch outranks the carrier setting.
  if (LocalBackend::Get().offline) return Reachability::None;
  return LocalSettings::Value("device", "carrier", false) ? Reachability::Carrier : Reachability::LocalNetwork;
}

std::string LocalDevice::UniqueId() {
  constexpr size_t kDigits = 32;
  const std::string path = Files::InDataDir("device-id");
  if (const auto stored = Files::Read(path, kDigits)) return *stored;
  std::string id;
  while (id.size() < kDigits) id += fmt::format("{:x}", Random::Int(0, 16));
  // Stored before it is returned, so later calls and later runs read the same identifier.
  Files::WriteAtomically(path, id);
  return id;
}

std::string LocalDevice::DesktopDir() const {
  const char* home = std::getenv("HOME");
  // `getenv` returns null when HOME is not set, and a string must not be built from null.
  const std::string desktop = home ? std::string(home) + "/Desktop" : "";
  return Files::Exists(desktop) ? desktop : Application::DataDir();
}

void LocalDevice::Vibrate() { Log::Info("Vibrate"); }

void LocalDevice::OpenUrl(const std::string& url) { Log::Info("OpenUrl: {}", url); }

}  // namespace molarkit::platform
