#pragma once

#include <map>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace molarkit::platform {

MOLARKIT_ENUM(MediationNetwork, GoogleAdMob, IronSource, ApplovinMax);

struct AdRevenue {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
  /// ISO 4217.
  std::string currency;
  double revenue = 0;
  std::map<std::string, std::string> parameters;
};

/// Hears where an install or a launch came from.
class ConversionListener {
 public:
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;

 protected:
  ~ConversionListener() = default;
};

/// The service that ties installs and ad revenue to campaigns.
class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void SetDebug(bool on) = 0;
  /// On Apple's phones nothing is sent until the user has answered the tracking prompt, or for that long.
  virtual void WaitForTrackingAuthorization(int seconds) = 0;
  /// `listener` may be null.
  virtual void Initialize(const std::string& devKey, const std::string& appleAppId,
                          Ref<ConversionListener> listener) = 0;
  virtual void Start() = 0;

  /// The service's id for this install.
  virtual std::string Id() = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
  /// The service's own log, which prints only in its debug mode.
  virtual void DebugLog(const std::string& name, const std::string& text) = 0;
};

}  // namespace molarkit::platform
