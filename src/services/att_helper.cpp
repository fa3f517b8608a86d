/*
 * Keeps the latest helper reachable across scene loads and starts attribution with a short pause
 * on either side. `DOCheckATT` works through `instance`, so `OnCreate` must run first.
 */
#include "services/att_helper.h"

#include "engine/scene/scenes.h"

namespace molarkit {
namespace {

constexpr float kSettleSeconds = 0.1f;

}  // namespace

void ATTHelper::OnCreate() {
  instance = this;
  Scenes::KeepAcrossLoads(GetNode());
  if (!appsFlyerHelper) appsFlyerHelper = GetNode().Get<molarkit::AppsFlyerHelper>();
}

Routine ATTHelper::DOCheckATT() {
  co_await Seconds(kSettleSeconds);
  instance->appsFlyerHelper->StartSDK();
  co_await Seconds(kSettleSeconds);
}

}  // namespace molarkit
