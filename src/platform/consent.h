#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace molarkit::platform {

MOLARKIT_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);

/// Where a test device pretends to be.
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequest {
  bool underAgeOfConsent = false;
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
};

/// The consent platform of the ads SDK. It stores the user's answer itself.
class Consent {
 public:
  /// Hears the error's message, or nothing on success.
  using Done = std::function<void(const std::optional<std::string>& error)>;

  virtual ~Consent() = default;

  virtual ConsentStatus Status() const = 0;
  virtual bool CanRequestAds() const = 0;
  /// The user must be offered a way to change their answer.
  virtual bool ArePrivacyOptionsRequired() const = 0;

  /// Finds out whether this user has to be asked.
  virtual void Update(const Tracked& owner, const ConsentRequest& request, Done onDone) = 0;
  /// Both forms answer when they are dismissed.
  virtual void ShowFormIfRequired(const Tracked& owner, Done onDone) = 0;
  virtual void ShowPrivacyOptions(const Tracked& owner, Done onDone) = 0;
  /// Forgets the user's answer.
  virtual void Reset() = 0;
};

}  // namespace molarkit::platform
