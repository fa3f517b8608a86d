#pragma once

#include <functional>
#include <optional>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace molarkit::platform {

MOLARKIT_ENUM(UpdateAvailability, Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress);
MOLARKIT_ENUM(InstallStatus, Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled);
MOLARKIT_ENUM(UpdateError, NoError, NoErrorPartiallyAllowed, ErrorUnknown, ErrorApiNotAvailable, ErrorInvalidRequest,
              ErrorUpdateUnavailable, ErrorUpdateNotAllowed, ErrorDownloadNotPresent, ErrorUpdateInProgress,
              ErrorInternalError, ErrorUserCanceled, ErrorUpdateFailed, ErrorPlayStoreNotFound, ErrorAppNotOwned);
MOLARKIT_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

struct UpdateInfo {
  UpdateAvailability availability = UpdateAvailability::Unknown;
  InstallStatus installStatus = InstallStatus::Unknown;
  int versionCode = 0;
};

struct UpdateCheck {
  UpdateError error = UpdateError::NoError;
  std::optional<UpdateInfo> info;
};

struct UpdateProgress {
  InstallStatus status = InstallStatus::Pending;
  /// 0..1.
  float downloaded = 0;
  /// This is the last report.
  bool isDone = false;
  UpdateError error = UpdateError::NoError;
};

/// The app store's services inside the app.
class Store {
 public:
  virtual ~Store() = default;

  virtual void CheckForUpdate(const Tracked& owner, std::function<void(const UpdateCheck&)> onDone) = 0;
  /// Downloads the update behind a screen of the store's own, which may delete asset packs to make room.
  virtual void StartImmediateUpdate(const Tracked& owner, const UpdateInfo& info,
                                    std::function<void(const UpdateProgress&)> onProgress) = 0;
  /// Installs what was downloaded. A real store restarts the app.
  virtual void CompleteUpdate(const Tracked& owner, std::function<void(UpdateError)> onDone) = 0;

  /// Prepares the review prompt.
  virtual void RequestReview(const Tracked& owner, std::function<void(ReviewError)> onDone) = 0;
  /// Shows the prepared prompt, and answers when it has gone. The app never learns what the user did.
  virtual void LaunchReview(const Tracked& owner, std::function<void(ReviewError)> onDone) = 0;
};

}  // namespace molarkit::platform
