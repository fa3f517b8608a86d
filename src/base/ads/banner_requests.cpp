/*
 * Each show or hide first records in `AdsState` what the game wants and then passes the call to
 * the network chosen in the settings. Banner calls go through a common adapter pointer, MREC calls
 * branch between two helpers. `ShowAdOpen` reads the recorded wishes to put the views back after
 * its ad.
 */
#include "base/ads/admob_helper.h"
#include "base/ads/ads_state.h"
#include "base/ads/max_helper.h"
#include "engine/core/application.h"

namespace molarkit {
namespace {

/// A banner or MREC call that finds no instance only makes one.
bool HadInstance() {
  if (AdsManager::instance) return true;
  if (!Application::IsQuitting()) AdsManager::CheckInstance();
  // False even if an instance has just been made, so the call that caused it is dropped and
  // records no wish.
  return false;
}

void OnBannerNetwork(void (IAdsBase::*operation)()) {
  if (AdsBase* adapter = AdsManager::Adapter(AdsManager::SettingsAds().useBanner)) (adapter->*operation)();
}

}  // namespace

bool& AdsManager::IsShowBannerRequest() { return AdsState::Get().isShowBannerRequest; }

bool& AdsManager::IsShowMrecRequest() { return AdsState::Get().isShowMrecRequest; }

void AdsManager::InitBanner() {
  if (!HadInstance()) return;
  IsShowBannerRequest() = true;
  OnBannerNetwork(&IAdsBase::BannerInit);
}

void AdsManager::ShowBanner() {
  if (!HadInstance()) return;
  IsShowBannerRequest() = true;
  OnBannerNetwork(&IAdsBase::BannerShow);
}

void AdsManager::HideBanner() {
  if (!HadInstance()) return;
  // Clearing the restore flag as well means a hide during an app-open ad holds: the banner does
  // not return when that ad ends.
  IsShowBannerRequest() = AdsState::Get().restoreBanner = false;
  OnBannerNetwork(&IAdsBase::BannerHide);
}

void AdsManager::DestroyBanner() {
  // The recorded wish stays as it was; only the view is affected.
  if (HadInstance()) OnBannerNetwork(&IAdsBase::BannerDestroy);
}

void AdsManager::ShowMrec(BannerPos position, Vec2i offsetPosition) {
  if (!HadInstance()) return;
  IsShowMrecRequest() = true;
  // Kept so that `ShowAdOpen` can bring the view back to the same place.
  AdsState::Get().lastMrecPos = position;
  AdsState::Get().lastOffsetPosition = offsetPosition;
  if (SettingsAds().useMRec == AdMediation::MAX) {
    instance->max->MrecShow();
  } else {
    instance->admob->MrecShow(position, offsetPosition);
  }
}

void AdsManager::HideMrec() {
  if (!HadInstance()) return;
  IsShowMrecRequest() = AdsState::Get().restoreMrec = false;
  if (SettingsAds().useMRec == AdMediation::MAX) {
    instance->max->MrecHide();
  } else {
    instance->admob->MrecHide();
  }
}

}  // namespace molarkit
