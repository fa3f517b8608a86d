#pragma once

#include "platform/analytics.h"
#include "platform/local/journal.h"

namespace molarkit::platform {

/// Writes to "analytics.jsonl" in the data folder, and sends nothing. Its request is "analytics.dependencies".
class LocalAnalytics : public Analytics {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";

  void CheckDependencies(const Tracked& owner, std::function<void(std::optional<DependencyStatus>)> done) override;
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }

  /// `{"event": NAME, "params": {…}}`. Throws when a parameter has no name.
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  /// `{"user_property": NAME, "value": TEXT}`
  void SetUserProperty(const std::string& name, const std::string& value) override;
  /// `{"exception": TEXT}`
  void RecordException(const std::exception& exception) override;

 private:
  Journal journal_{kFileName};
  bool collecting_ = true;
};

}  // namespace molarkit::platform
