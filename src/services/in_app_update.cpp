/*
 * Drives a panel that looks for a newer version in the store and installs it. CheckForUpdate
 * fetches the update info, shows it and answers yes or no; DOShow opens the panel and waits until
 * it is hidden. A tap on the update button repeats the check and, if it succeeds, runs UpdateApp
 * with the info kept in `appUpdateInfo_`. The results of taps go through Report to the callback
 * that DOShow stored.
 */
#include "services/in_app_update.h"

#include "base/keep_first.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "platform/device.h"
#include "services/firebase_manager.h"
#include "services/late_answer.h"

namespace molarkit {
namespace {

using platform::UpdateAvailability;
using platform::UpdateError;

/// How long a status stays, so that it can be read.
constexpr float kReadingSeconds = 1;
constexpr float kProgressTick = 0.25f;

platform::Store& Store() { return platform::Get<platform::Store>(); }

}  // namespace

void InAppUpdate::OnCreate() {
  // Done before the KeepFirst test, so an instance that stops there has its panel hidden too, with
  // its buttons left unconnected.
  content->SetActive(false);
  if (!KeepFirst(instance, *this)) return;
  updateButton->onClick.Connect(*this, [this] { OnUpdateClicked(); });
  laterButton->onClick.Connect(*this, [this] { OnLaterClicked(); });
}

void InAppUpdate::OnStart() { updateStatus->SetText("It's take a few seconds..."); }

Routine InAppUpdate::CheckForUpdate(std::function<void(bool)> isAvaiable) {
  // Stays off through the early exits below; only ShowAvailability switches it on again, when an
  // update is available.
  updateButton->interactable = false;
  if (!platform::IsAndroid()) {
    Log::Warning("{}NOT SUPPORT PLATFORM", TAG);
    // The callback is called without a test here and below, so it must not be empty.
    co_return isAvaiable(false);
  }
  FirebaseManager::LogEvent("iau_check");
  co_await EndOfFrame();

  Log::Info("{}GetAppUpdateInfo", TAG);
  updateStatus->SetText("Getting Update Info...");
  LateAnswer<platform::UpdateCheck> check;
  Store().CheckForUpdate(check, check.Receiver());
  co_await check.Arrival();
  if (check->error != UpdateError::NoError) {
    updateStatus->SetText("ERROR CODE: " + NameOf(check->error));
    Log::Error("{}GetAppUpdateInfo ERROR: {}", TAG, NameOf(check->error));
    co_return isAvaiable(false);
  }

  Log::Info("{}GetAppUpdateInfo SUCCESS", TAG);
  appUpdateInfo_ = check->info;
  if (!appUpdateInfo_) {
    updateStatus->SetText("ERROR: UpdateInfoResull NULL");
    Log::Error("{}{}", TAG, updateStatus->Text());
    co_return isAvaiable(false);
  }

  // A copy, so what is logged and answered after the pauses belongs to this check even if the
  // member is replaced meanwhile.
  const platform::UpdateInfo info = *appUpdateInfo_;
  updateStatus->SetText(fmt::format("Status: {} Version Code: {}", NameOf(info.availability), info.versionCode));
  Log::Info("{}Status: {} AppUpdateStatus: {} VersionCode: {}", TAG, NameOf(info.availability),
            NameOf(info.installStatus), info.versionCode);
  co_await Seconds(kReadingSeconds);
  // The prefix takes 10 of the 32 characters that LogEvent keeps, so a long name such as
  // DeveloperTriggeredUpdateInProgress can arrive cut.
  FirebaseManager::LogEvent("iau_check_" + NameOf(info.availability));
  ShowAvailability();
  co_await Seconds(kReadingSeconds);
  isAvaiable(info.availability == UpdateAvailability::UpdateAvailable);
}

// Needs `appUpdateInfo_` to be set. There is no default case, so a new availability leaves the
// previous text standing until it gets a case here.
void InAppUpdate::ShowAvailability() {
  switch (appUpdateInfo_->availability) {
    case UpdateAvailability::Unknown:
      return updateStatus->SetText("Update availability is unknown.");
    case UpdateAvailability::UpdateNotAvailable:
      return updateStatus->SetText("No updates are available.");
    case UpdateAvailability::DeveloperTriggeredUpdateInProgress:
      return updateStatus->SetText("An update has been triggered by the developer and is in progress.");
    case UpdateAvailability::UpdateAvailable:
      updateButton->interactable = true;
      return updateStatus->SetText(
          fmt::format("An update available with VersionCode: {}", appUpdateInfo_->versionCode));
  }
}

// Leaves the update button as the last check set it, so CheckForUpdate should have run before.
// With `forceUpdate` the later button is hidden, and the panel closes after a successful update or
// a repeated check that finds none.
Routine InAppUpdate::DOShow(Outcome onUpdateError, bool forceUpdate) {
  FirebaseManager::LogEvent("iau_show");
  onUpdateError_ = onUpdateError;
  // An earlier showing may have ended in OnLaterClicked, which switches the button off.
  laterButton->interactable = true;
  laterButton->GetNode().SetActive(!forceUpdate);
  content->SetActive(true);
  while (content->IsActive()) co_await NextFrame();
}

void InAppUpdate::OnUpdateClicked() {
  FirebaseManager::LogEvent("iau_click_update");
  updateStatus->SetText("Getting Update info...");
  SetButtonsUsable(false);
  // Must precede StartRoutine, or the new check would be stopped as well. The check is repeated so
  // that UpdateApp passes fresh info to the store.
  StopRoutines();
  StartRoutine(CheckForUpdate([this](bool isAvailable) { OnRechecked(isAvailable); }));
}

void InAppUpdate::OnRechecked(bool isAvailable) {
  if (isAvailable) {
    // The check has made it usable again, and a tap would start a second download.
    updateButton->interactable = false;
    StartRoutine(UpdateApp([this](const auto& error) { OnUpdateEnded(error); }));
  } else {
    // Also reported when the check itself failed, since CheckForUpdate answers false in both
    // cases.
    Report("not_available");
    content->SetActive(false);
  }
}

void InAppUpdate::OnUpdateEnded(const std::optional<std::string>& error) {
  Report(error);
  // After an error the panel stays open with both buttons usable, so the player can retry. After a
  // success it is hidden, which ends the wait in DOShow; the callback has already run by then.
  error ? SetButtonsUsable(true) : content->SetActive(false);
}

void InAppUpdate::OnLaterClicked() {
  FirebaseManager::LogEvent("iau_click_later");
  SetButtonsUsable(false);
  // Postponing uses the same channel as the errors. The receiver must tell the texts apart; only
  // an empty optional means success.
  Report("later");
  content->SetActive(false);
}

Routine InAppUpdate::UpdateApp(Outcome onUpdateError) {
  // A stand-by that does nothing replaces an empty callback, so the exits below can call it
  // without a test.
  if (!onUpdateError) onUpdateError = [](const auto&) {};
  co_await EndOfFrame();
  if (!appUpdateInfo_) {
    Log::Error("{}appUpdateManager or appUpdateInfo is NULL", TAG);
    co_return onUpdateError("appUpdateManager or appUpdateInfo is NULL");
  }

  FirebaseManager::LogEvent("iau_update_start");
  updateStatus->SetText("Start update...");
  Log::Info("{}StartUpdate", TAG);
  LateAnswer<platform::UpdateProgress> progress;
  Store().StartImmediateUpdate(progress, *appUpdateInfo_, progress.Receiver());
  co_await progress.Arrival();
  // The arrival above is only the first report. The loop rereads the same object every 0.25
  // seconds until it is done, so `progress` has to live through the whole download.
  while (!progress->isDone) {
    updateStatus->SetText(
        fmt::format("Update {} Download Process {:.1f}", NameOf(progress->status), progress->downloaded));
    Log::Info("{}StartUpdate: {} {}", TAG, NameOf(progress->status), progress->downloaded);
    co_await Seconds(kProgressTick);
  }
  // Only `Failed` ends the routine here. After any other final status the answer to CompleteUpdate
  // decides between success and error.
  if (progress->status == platform::InstallStatus::Failed) {
    FirebaseManager::LogEvent("iau_update_request_" + NameOf(progress->error));
    updateStatus->SetText("UPDATE REQUEST ERROR CODE: " + NameOf(progress->error));
    Log::Error("{}{}", TAG, updateStatus->Text());
    co_await Seconds(kReadingSeconds);
    co_return onUpdateError(NameOf(progress->error));
  }

  updateStatus->SetText("Get update result...");
  Log::Info("{}GetUpdateResult", TAG);
  LateAnswer<UpdateError> completion;
  Store().CompleteUpdate(completion, completion.Receiver());
  co_await completion.Arrival();

  // Stays empty on success, which is how OnUpdateEnded tells the two results apart.
  std::optional<std::string> error;
  if (*completion == UpdateError::NoError) {
    FirebaseManager::LogEvent("iau_update_success");
    updateStatus->SetText("Update Success!");
    Log::Info("{}SUCCESS", TAG);
  } else {
    error = NameOf(*completion);
    FirebaseManager::LogEvent("iau_update_" + *error);
    updateStatus->SetText("ERROR CODE: " + *error);
    Log::Error("{}ERROR: {}", TAG, *error);
  }
  co_await Seconds(kReadingSeconds);
  onUpdateError(error);
}

void InAppUpdate::Report(const std::optional<std::string>& error) const {
  if (onUpdateError_) onUpdateError_(error);
}

void InAppUpdate::SetButtonsUsable(bool usable) { updateButton->interactable = laterButton->interactable = usable; }

}  // namespace molarkit
