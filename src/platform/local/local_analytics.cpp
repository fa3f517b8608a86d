/*
 * Records analytics in a local journal. Events and user properties are written only while
 * collection is on, but exceptions are written regardless. Only the dependency check goes through
 * the backend and is answered later; the other calls do their writing before they return.
 */
#include "platform/local/local_analytics.h"

#include <nlohmann/json.hpp>

#include "platform/local/local_backend.h"
#include "platform/services.h"

namespace molarkit::platform {

void LocalAnalytics::CheckDependencies(const Tracked& owner,
                                       std::function<void(std::optional<DependencyStatus>)> done) {
  LocalBackend::Get().Answer("analytics.dependencies", owner, [done = std::move(done)](bool ok) {
    done(ok ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
  });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  auto params = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // This is checked before the collection flag, so a nameless parameter throws even with
    // collection off, and nothing of the event is written.
    if (parameter.name.empty()) throw ServiceError("a parameter of " + name + " has no name");
    // The JSON type follows the type the variant holds. If two parameters share a name, the later
    // value replaces the earlier one.
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  }
  if (collecting_) journal_.Append({{"event", name}, {"params", params}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (collecting_) journal_.Append({{"user_property", name}, {"value", value}});
}

void LocalAnalytics::RecordException(const std::exception& exception) {
  journal_.Append({{"exception", exception.what()}});
}

}  // namespace molarkit::platform
