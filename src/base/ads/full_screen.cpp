#include "base/ads/full_screen.h"

#include "base/ads/ads_manager.h"
#include "engine/core/run_state.h"

namespace molarkit::FullScreen {
namespace {

struct Stage {
  Ref<platform::FullScreenAd> ad;
};

}  // namespace

bool IsCovered() { return static_cast<bool>(RunState<Stage>().ad); }

Wait UntilFree() {
  return Until([] { return !IsCovered(); });
}

void Present(platform::FullScreenAd& ad) {
  RunState<Stage>().ad = ad;
  const auto leave = [](auto&&...) { RunState<Stage>().ad = nullptr; };
  ad.onClosed.Connect(ad, leave);
  ad.onFailed.Connect(ad, leave);
  AdsManager::PauseApp(true);
  ad.Show();
}

}  // namespace molarkit::FullScreen
