/*
 * One reference per run names the ad that holds the screen. `Present` sets it through `Cover` and
 * gives it up through `Uncover` when the ad closes or fails.
 */
#include "base/ads/full_screen.h"

#include "base/ads/ads_manager.h"
#include "engine/core/run_state.h"

namespace molarkit::FullScreen {
namespace {

struct Stage {
  Ref<const Tracked> ad;
};

}  // namespace

bool IsCovered() { return static_cast<bool>(RunState<Stage>().ad); }

Wait UntilFree() {
  return Until([] { return !IsCovered(); });
}

void Cover(const Tracked& ad) {
  RunState<Stage>().ad = ad;
  AdsManager::PauseApp(true);
}

void Uncover(const Tracked& ad) {
  // The comparison keeps a late signal from an earlier ad from freeing the screen under a newer
  // one.
  if (RunState<Stage>().ad == &ad) RunState<Stage>().ad = nullptr;
}

void Present(platform::FullScreenAd& ad) {
  const auto leave = [&ad](auto&&...) { Uncover(ad); };
  ad.onClosed.Connect(ad, leave);
  ad.onFailed.Connect(ad, leave);
  Cover(ad);
  try {
    ad.Show();
  } catch (const std::exception& exception) {
    // A throw takes the same path as a reported failure, so `leave` runs and the screen does not
    // stay covered.
    ad.onFailed.Emit(exception.what());
  }
}

}  // namespace molarkit::FullScreen
