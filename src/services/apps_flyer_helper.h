#pragma once

#include "engine/scene/component.h"
#include "platform/attribution.h"

namespace molarkit {

/// Starts the attribution SDK, and logs what that finds out.
class AppsFlyerHelper final : public Component, public platform::ConversionListener {
 public:
  bool isDebug = false;
  /// Listens for where the install came from.
  bool getConversionData = true;

  static const std::string& devKey();
  static const std::string& appID();

  void StartSDK();
  static Routine RequestAuthorization();

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

 private:
  void OnStart() override;
};

}  // namespace molarkit
