#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "platform/attribution.h"

namespace molarkit {

/// The answers to Apple's tracking prompt.
MOLARKIT_ENUM(ATTStatus, NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED);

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

/// The boot's step for tracking and attribution. It survives scene loads.
class ATTHelper final : public Component {
 public:
  /// The one created last.
  static inline Ref<ATTHelper> instance;
  /// The game has no tracking prompt of its own; one that is added sets this.
  static inline ATTStatus status = ATTStatus::NOT_DETERMINED;

  /// That of the same node, unless set.
  Ref<molarkit::AppsFlyerHelper> appsFlyerHelper;

  /// Null without an instance.
  static molarkit::AppsFlyerHelper* AppsFlyerHelper() { return instance ? instance->appsFlyerHelper.Get() : nullptr; }
  static Routine DOCheckATT();

 private:
  void OnCreate() override;
};

}  // namespace molarkit
