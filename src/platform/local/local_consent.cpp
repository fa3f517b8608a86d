/*
 * Keeps the consent state from two sources: whether consent is required, held in memory and set by
 * `Update`, and the answer, held in a file. `Status` combines them, and the other queries and the
 * form follow from it. A caller runs `Update` first, then `ShowFormIfRequired`, and then asks
 * `CanRequestAds`. Errors reach callbacks as text, and an empty optional means success.
 */
#include "platform/local/local_consent.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_settings.h"
#include "platform/local/screens.h"

namespace molarkit::platform {
namespace {

std::string AnswerFile() { return Files::InDataDir("consent"); }

// Returns what a `Done` callback takes: nothing on success, or the text of the system error. Other
// exceptions pass through.
std::optional<std::string> Store(std::string_view answer) {
  try {
    Files::WriteAtomically(AnswerFile(), answer);
    return std::nullopt;
  } catch (const std::system_error& error) {
    return error.what();
  }
}

void OpenForm(const Consent::Done& onDone) {
  Screens::Open("ConsentForm", Screens::kDialog, [&](Node& screen) {
    Node& card = Screens::AddDialog(screen, "ui/mascot/wondering", "Ask a grown-up");
    Screens::Write(card, "Ads keep this game free. May they be chosen to suit you? Both answers let you play.", 34,
                   ui::Centred({0, 40}, {740, 130}));
    // `answer` is captured as a view, which holds because both callers pass string literals. The
    // form closes even when storing fails, and the error goes to `onDone`.
    const auto offer = [&](Button& button, std::string_view answer) {
      button.onClick.Connect(screen, [&screen, answer, onDone] {
        Screens::Close(screen);
        onDone(Store(answer));
      });
    };
    offer(Screens::AddChoice(card, "ConsentDecline", "close", "General ads only", -190), "general");
    offer(Screens::AddChoice(card, "ConsentAgree", "confirm", "Yes, that is fine", 190), "personalised");
  });
}

}  // namespace

ConsentStatus LocalConsent::Status() const {
  // An unset optional does not equal false, so the unknown state goes on to the checks below.
  // `!isRequired_` would be true only for that unknown state.
  if (isRequired_ == false) return ConsentStatus::NotRequired;
  if (Files::Exists(AnswerFile())) return ConsentStatus::Obtained;
  // This tests whether a value is set. False has already returned above, so a set value here is
  // true.
  return isRequired_ ? ConsentStatus::Required : ConsentStatus::Unknown;
}

bool LocalConsent::CanRequestAds() const {
  const ConsentStatus status = Status();
  return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

void LocalConsent::Update(const Tracked& owner, const ConsentRequest& request, Done onDone) {
  // Without a debug geography the settings decide. Otherwise EEA means required and other values
  // mean not required.
  const bool required = request.debugGeography == DebugGeography::Disabled
                            ? LocalSettings::Value("consent", "required", false)
                            : request.debugGeography == DebugGeography::EEA;
  LocalBackend::Get().AnswerOverNetwork("consent.update", owner, WhileAlive(*this, [this, required, onDone](bool ok) {
                                          // A failed update leaves the earlier value of
                                          // `isRequired_` in place.
                                          if (!ok) return onDone("Error making request.");
                                          isRequired_ = required;
                                          onDone(std::nullopt);
                                        }));
}

void LocalConsent::ShowFormIfRequired(const Tracked& owner, Done onDone) {
  if (Status() == ConsentStatus::Required) return ShowPrivacyOptions(owner, std::move(onDone));
  // The outcome is ignored because no form is needed, but the callback still comes after the
  // latency, as it would with a form.
  LocalBackend::Get().Answer("consent.form", owner, [onDone](bool) { onDone(std::nullopt); });
}

void LocalConsent::ShowPrivacyOptions(const Tracked& owner, Done onDone) {
  // `owner` can be held by reference because the backend drops the reply once the owner is gone.
  // The form stays open beyond this reply, so its callback needs a guard of its own.
  LocalBackend::Get().AnswerOverNetwork("consent.form", owner, [&owner, onDone](bool ok) {
    ok ? OpenForm(WhileAlive(owner, onDone)) : onDone("The form could not be loaded.");
  });
}

void LocalConsent::Reset() {
  // With both the flag and the file gone, the status is unknown until the next successful update.
  isRequired_.reset();
  std::error_code ignored;
  std::filesystem::remove(AnswerFile(), ignored);
}

}  // namespace molarkit::platform
