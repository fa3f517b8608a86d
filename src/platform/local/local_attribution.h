#pragma once

#include "platform/attribution.h"
#include "platform/local/local_analytics.h"

namespace molarkit::platform {

/// Writes its records among those of analytics, and calls every install organic. Its request is "attribution.start".
class LocalAttribution : public Attribution, public Tracked {
 public:
  void SetDebug(bool on) override { isDebug_ = on; }
  void WaitForTrackingAuthorization(int seconds) override { trackingWait_ = seconds; }
  /// The developer key is neither kept nor written.
  void Initialize(const std::string& devKey, const std::string& appleAppId, Ref<ConversionListener> listener) override;
  /// `{"attribution": "start", …}`
  void Start() override;

  std::string Id() override;
  /// `{"attribution": "ad_revenue", …}`
  void LogAdRevenue(const AdRevenue& revenue) override;
  void DebugLog(const std::string& name, const std::string& text) override;

 private:
  Journal journal_{LocalAnalytics::kFileName};
  Ref<ConversionListener> listener_;
  std::string appleAppId_;
  int trackingWait_ = 0;
  bool isDebug_ = false;
};

}  // namespace molarkit::platform
