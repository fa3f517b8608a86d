/*
 * Ad unit ids are read once in `Init`, and the calls after it check them, log and move statuses as
 * a real network would, without loading anything. The MREC has a status of its own, which
 * `MrecShow` walks through to its end in a single call.
 */
#include "base/ads/max_helper.h"

#include "base/ads/ads_manager.h"
#include "base/string_extend.h"
#include "engine/core/log.h"

namespace molarkit {

void MaxHelper::Init(bool /*isDebug*/) {
  try {
    ids_ = AdsManager::SettingsAds().MaxIds();
    // Trimming the adapter's own ids makes one of nothing but spaces count as empty in the checks
    // below.
    for (auto* id :
         {&ids_.bannerUnitId, &ids_.interUnitId, &ids_.rewaredUnitId, &ids_.appOpenUnitId, &ids_.mrecUnitId}) {
      *id = std::string(StringExtend::Trim(*id));
    }
  } catch (const std::exception& exception) {
    AdsManager::LogException(exception);
  }
}

bool MaxHelper::CheckId(AdType format) const {
  // Any format other than banner and interstitial is checked against the rewarded id.
  const std::string& id = format == AdType::Banner  ? ids_.bannerUnitId
                          : format == AdType::Inter ? ids_.interUnitId
                                                    : ids_.rewaredUnitId;
  if (id.empty()) Log::Error("{}{} Id is NULL or EMPTY --> return", TAG(), NameOf(format));
  return !id.empty();
}

void MaxHelper::Load(AdType format) {
  // The id check comes first, so a missing id is logged even for a format that is not loaded here.
  if (!CheckId(format) || format != AdType::Inter) return;
  SetStatus(format, AdEvent::LoadRequest);
  Log::Error("{}InterLoad", TAG());
}

void MaxHelper::OnReady(AdType format) {
  if (format != AdType::Inter) return;
  SetStatus(format, AdEvent::LoadAvaiable);
  inter_.reloadCount = 0;
}

void MaxHelper::BannerInit() {
  if (!CheckId(AdType::Banner)) return;
  AdsManager::Log(TAG() + "BannerInit " + ids_.bannerUnitId);
  BannerLoad();
}

void MaxHelper::BannerLoad() {
  if (CheckId(AdType::Banner)) Log::Info("LoadBanner: {}", BannerPositionName());
}

void MaxHelper::SetStatusRectangle(AdEvent status) {
  // Only a change is passed on; setting the same status twice reports it once.
  if (std::exchange(rectangleStatus_, status) != status) AdsManager::SetStatus(mediation, AdType::Mrec, status);
}

void MaxHelper::MRecInit() {
  if (ids_.mrecUnitId.empty()) return Log::Error("{}MRec Id is NULL or EMPTY", TAG());
  AdsManager::Log(TAG() + "MRec: " + ids_.mrecUnitId);
}

void MaxHelper::MRecLoad() {
  if (ids_.mrecUnitId.empty()) return AdsManager::Log(TAG() + "MRec: adUnitId NULL or EMPTY --> return");
  if (rectangleStatus_ == AdEvent::LoadRequest) return AdsManager::Log(TAG() + "MRec: is loading --> return");
  SetStatusRectangle(AdEvent::LoadRequest);
}

void MaxHelper::MrecShow() {
  MRecInit();
  MRecLoad();
  // With an id the facade sees `LoadRequest`, `ShowRequest` and `ShowNotAvailable`; without one
  // the first is left out. The last status also lets the next call request a load again, which
  // `MRecLoad` refuses while one is pending.
  SetStatusRectangle(AdEvent::ShowRequest);
  SetStatusRectangle(AdEvent::ShowNotAvailable);
}

}  // namespace molarkit
