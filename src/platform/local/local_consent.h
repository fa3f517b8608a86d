#pragma once

#include "platform/consent.h"

namespace molarkit::platform {

/// Asks only when "required" is set in the settings' "consent", and keeps the answer in the file "consent" of the data
/// folder. Either answer allows ads. Its requests are "consent.update" and "consent.form".
class LocalConsent : public Consent, public Tracked {
 public:
  ConsentStatus Status() const override;
  bool CanRequestAds() const override;
  bool ArePrivacyOptionsRequired() const override { return isRequired_.value_or(false); }

  void Update(const Tracked& owner, const ConsentRequest& request, Done onDone) override;
  void ShowFormIfRequired(const Tracked& owner, Done onDone) override;
  void ShowPrivacyOptions(const Tracked& owner, Done onDone) override;
  void Reset() override;

 private:
  /// Unknown until an update has succeeded.
  std::optional<bool> isRequired_;
};

}  // namespace molarkit::platform
