#pragma once

#include "platform/store.h"

namespace molarkit::platform {

/// Offers an update when the settings' "store" has an "updateVersionCode", pretends to download it, and shows a review
/// prompt that sends nothing. Its requests are "store.check", "store.download", "store.install" and "store.review".
class LocalStore : public Store, public Tracked {
 public:
  void CheckForUpdate(const Tracked& owner, std::function<void(const UpdateCheck&)> onDone) override;
  void StartImmediateUpdate(const Tracked& owner, const UpdateInfo& info,
                            std::function<void(const UpdateProgress&)> onProgress) override;
  void CompleteUpdate(const Tracked& owner, std::function<void(UpdateError)> onDone) override;

  void RequestReview(const Tracked& owner, std::function<void(ReviewError)> onDone) override;
  void LaunchReview(const Tracked& owner, std::function<void(ReviewError)> onDone) override;

 private:
  bool isUpdated_ = false;
};

}  // namespace molarkit::platform
