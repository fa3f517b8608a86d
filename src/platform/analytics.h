#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace molarkit::platform {

MOLARKIT_ENUM(DependencyStatus, Available, UnavailableUpdaterequired, UnavailableOther);

struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

/// The analytics and crash-report service. Game code goes through `FirebaseManager`. Any call may throw.
class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Checks, and mends where it can, what this service and the remote config need of the device.
  virtual void CheckDependencies(const Tracked& owner, std::function<void(std::optional<DependencyStatus>)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;

  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void RecordException(const std::exception& exception) = 0;
};

}  // namespace molarkit::platform
