/*
 * Gathers consent through a routine and two callbacks that share one `ConsentFlow`.
 * `DOGatherConsent` sets `isChecking` and starts an update. `OnUpdated` then either ends the flow
 * or has the form shown, and `OnFormDismissed` ends it after the form. Meanwhile the routine looks
 * once a frame whether the flag has fallen or the status is decided. Failures of both callbacks go
 * through `Fail`, whose `hasError` makes `CanRequestAds` true.
 */
#include "base/ads/ump.h"

#include "base/ads/ads_manager.h"
#include "base/ads/ads_toast.h"
#include "base/string_extend.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "platform/services.h"
#include "services/att_helper.h"

namespace molarkit {
namespace {

using platform::ConsentStatus;
using Error = std::optional<std::string>;

constexpr float kResetNoticeSeconds = 3;

struct ConsentFlow {
  // Set by a failure or a denied ATT status, and not set back by anything here.
  bool hasError = false;
  // Set while a request is under way, so that a second one is turned away.
  bool isChecking = false;
};

ConsentFlow& Flow() { return RunState<ConsentFlow>(); }
platform::Consent& Service() { return platform::Get<platform::Consent>(); }
std::string StatusName() { return NameOf(UMP::Status()); }

/// A log line that begins with the status.
void Say(std::string_view text, LogLevel level = LogLevel::Info) {
  Log::Write(level, fmt::format("{}{}{}", UMP::TAG, StringExtend::ToUpper(StatusName()), text));
}

// Replaces both flags together: the waiting routine is released, and ads may be requested in spite
// of the error.
void Fail(const std::string& eventName, const std::string& message) {
  Say(" --> " + message, LogLevel::Error);
  FirebaseManager::LogEvent(
      eventName, {{"errordescription", message}, {"internet", AdsManager::InternetStatus()}, {"status", StatusName()}});
  Flow() = {.hasError = true, .isChecking = false};
}

void OnFormDismissed(const Error& error) {
  if (error) return Fail("ump_loadshow_error", *error);
  Say(" --> LOAD AND SHOW SUCCESS");
  FirebaseManager::LogEvent("ump_loadshow_success");
  Flow().isChecking = false;
}

void OnUpdated(const Error& error) {
  if (error) return Fail("ump_update_error_" + StatusName(), *error);
  // This holds after an earlier error too, and then no form is shown.
  if (UMP::CanRequestAds()) {
    Log::Info("{}Update {} -- Consent has already been gathered or not required", UMP::TAG,
              StringExtend::ToUpper(StatusName()));
    FirebaseManager::LogEvent("ump_update_success_" + StatusName());
    Flow().isChecking = false;
    return;
  }
  Say(" --> LOAD AND SHOW ConsentForm If Required");
  FirebaseManager::LogEvent("ump_loadshow");
  // `isChecking` stays set here, so the routine goes on waiting until `OnFormDismissed` clears it.
  Service().ShowFormIfRequired(Scenes::Persistent(), OnFormDismissed);
}

// With any other status `DOGatherConsent` stops waiting, even if `isChecking` is still set.
bool IsUndecided() { return UMP::Status() == ConsentStatus::Required || UMP::Status() == ConsentStatus::Unknown; }

}  // namespace

void UMP::OnCreate() {
  instance = this;
  Scenes::KeepAcrossLoads(GetNode());
  if (buttonReset) buttonReset->onClick.Connect(*this, ResetConsentInformation);
}

ConsentStatus UMP::Status() { return Service().Status(); }

bool UMP::CanRequestAds() { return HasError() || Service().CanRequestAds(); }

bool UMP::HasError() { return Flow().hasError; }

Routine UMP::DOGatherConsent(bool reset) {
  if (!instance) throw std::runtime_error(std::string(TAG) + " NULL");
  // No consent is asked for after a denial. This comes before `isChecking` is touched, so leaving
  // here cannot block a later call.
  if (ATTHelper::status == ATTStatus::DENIED) {
    Log::Error("{}ATT DENIED --> RETURN", TAG);
    Flow().hasError = true;
    co_return;
  }
  // Sets the flag and learns its old value in one step. A second caller leaves without waiting,
  // and the flag remains with the first.
  if (std::exchange(Flow().isChecking, true)) co_return Say(" CHECKING --> RETURN", LogLevel::Error);

  // Comes after the check above, so a request under way is not reset, and before the update, which
  // then starts from the cleared state.
  if (reset) ResetConsentInformation();
  FirebaseManager::LogEvent(reset ? "ump_check_again" : "ump_check");
  Say(" --> UPDATE");
  // The flag must be set before this call, because a callback that came at once would otherwise
  // clear it too early and leave the routine waiting.
  Service().Update(Scenes::Persistent(),
                   {.debugGeography = instance->debugGeography, .testDeviceIds = instance->testDeviceIds}, OnUpdated);
  Say(" --> WAIT!");
  while (Flow().isChecking && IsUndecided()) co_await NextFrame();

  FirebaseManager::LogEvent("ump_status_" + StatusName());
  FirebaseManager::LogEvent(fmt::format("ump_can_request_{}", Log::Flag(CanRequestAds())),
                            {{"internet", AdsManager::InternetStatus()}, {"status", StatusName()}});
  Say("");
}

void UMP::ResetConsentInformation() {
  AdsToast::ShowNotice("Ooop...! \"We\" want asks for your consent to improve the best experience!",
                       kResetNoticeSeconds);
  FirebaseManager::LogEvent("ump_reset");
  Service().Reset();
}

void UMP::ShowPrivacyOptionsForm(Ref<Button> privacyButton, platform::Consent::Done onComplete) {
  Log::Info("{}Showing privacy options form...", TAG);
  FirebaseManager::LogEvent("ump_option_show");
  // Captures copies, since the form may be dismissed after this method has returned. On an error
  // the button is left as it was.
  Service().ShowPrivacyOptions(Scenes::Persistent(), [privacyButton, onComplete](const Error& error) {
    if (error) {
      Log::Error("{}Showing privacy options form - ERROR {}", TAG, *error);
      if (onComplete) onComplete(error);
      return FirebaseManager::LogEvent("ump_option_show_error", {{"error", *error}});
    }
    if (privacyButton) privacyButton->interactable = Service().ArePrivacyOptionsRequired();
    Log::Info("{}Showing privacy options form - SUCCESS", TAG);
    if (onComplete) onComplete(std::nullopt);
    FirebaseManager::LogEvent("ump_option_show_success");
  });
}

}  // namespace molarkit
