#pragma once

#include "engine/scene/component.h"
#include "platform/consent.h"

namespace molarkit {

class Button;

/// Gathers the user's consent for ads, and says whether ads may be requested. It survives scene loads.
class UMP final : public Component {
 public:
  static constexpr std::string_view TAG = "UMP ";
  /// The one created last.
  static inline Ref<UMP> instance;

  // For testing; both go with every request.
  platform::DebugGeography debugGeography = platform::DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
  /// Optional.
  Ref<Button> buttonReset;

  static platform::ConsentStatus Status();
  /// An error of the consent platform never blocks ads: this is true for the rest of the run.
  static bool CanRequestAds();
  static bool HasError();

  /// Runs until the platform has answered and its form, if one is due, is dismissed. Throws without an instance.
  static Routine DOGatherConsent(bool reset);
  static void ResetConsentInformation();
  /// `privacyButton`, if given, stays usable only while the platform requires such a button.
  static void ShowPrivacyOptionsForm(Ref<Button> privacyButton, platform::Consent::Done onComplete);

 private:
  void OnCreate() override;
};

}  // namespace molarkit
