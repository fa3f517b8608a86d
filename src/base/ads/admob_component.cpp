/*
 * Keeps the status and load clock shared by the ad components; BeginLoad must precede AwaitLoad,
 * whose wait ends once the status leaves LoadRequest or the limit is reached.
 */
#include "base/ads/admob_component.h"

#include "base/ads/ads_manager.h"
#include "engine/core/log.h"

namespace molarkit {

void AdmobComponent::SetStatus(AdEvent status) {
  if (std::exchange(status_, status) == status) return;
  AdsManager::SetStatus(mediation, type, status, placementName_, itemName_, adUnitId_);
}

void AdmobComponent::BeginLoad(float timeOut) {
  timeOut_ = timeOut;
  requestedAt_ = Time::UnscaledNow();
}

Routine AdmobComponent::AwaitLoad() {
  // Starting from 0 on each wait keeps an earlier load's time from shortening this one.
  for (elapsed_ = 0; status_ == AdEvent::LoadRequest && elapsed_ < timeOut_; elapsed_ += Time::Delta()) {
    co_await NextFrame();
  }
}

std::string AdmobComponent::LoadTimeNote() const {
  return fmt::format(" in {:.2f}/{:.2f}", Time::UnscaledNow() - requestedAt_, timeOut_);
}

}  // namespace molarkit
