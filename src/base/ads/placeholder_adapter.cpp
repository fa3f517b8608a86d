/*
 * A show stores its names in the slot, gives the derived class a chance to prepare the format, and
 * then answers with a failure. No path leads to a success.
 */
#include "base/ads/placeholder_adapter.h"

#include "base/ads/ads_manager.h"
#include "base/ads/ads_settings.h"
#include "engine/core/log.h"

namespace molarkit {

void PlaceholderAdapter::Show(AdType format, AdCallback onSuccess, std::string placementName, std::string itemName) {
  AdSlot& slot = Slot(format);
  slot.placementName = std::move(placementName);
  slot.itemName = std::move(itemName);
  // Runs again on each show for as long as the slot is not marked as initialized, so a derived
  // class can repeat its id check.
  if (!slot.isInit) InitFormat(format);
  Answer(onSuccess, AdEvent::ShowFailed, format);
}

void PlaceholderAdapter::OnBannerAdLoaded() {
  SetStatus(AdType::Banner, AdEvent::LoadAvaiable);
  Log::Info("OnBannerAdLoaded: IsShowBannerRequest: {} bannerPosition: {}",
            Log::Flag(AdsManager::IsShowBannerRequest()), BannerPositionName());
}

std::string PlaceholderAdapter::BannerPositionName() { return NameOf(AdsManager::SettingsAds().bannerPosition); }

}  // namespace molarkit
