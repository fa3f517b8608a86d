/*
 * Loads a medium rectangle view, places it and shows or hides it on request. IELoadAd chooses an
 * id, builds the view through CreateView and waits; the SDK's answer arrives in OnLoaded or
 * OnLoadFailed, and Conclude passes the outcome to the waiting caller once. A failure moves the id
 * rotation on, and a paid impression returns it to the start.
 */
#include "base/ads/admob_mrec.h"

#include "base/ads/admob_helper.h"
#include "base/ads/ads_manager.h"
#include "base/string_extend.h"
#include "engine/core/log.h"
#include "platform/services.h"

namespace molarkit {

void AdmobMrec::InitAd(const AdUnitIds& ids) {
  rotation_.ids = ids;
  // The first id is a fallback for when the rotation offers none; one that is already set is kept.
  if (adUnitId_.empty()) adUnitId_ = AdUnitId::First(ids);
}

Routine AdmobMrec::IELoadAd(Result result, BannerPos position, Vec2i offset, std::string adUnitId,
                            std::string placementName, std::string itemName, float timeOut) {
  if (!result) result = [](platform::BannerView*, AdEvent) {};
  co_await NextFrame();
  adPosition = position;
  adPositionOffset = offset;
  placementName_ = placementName;
  itemName_ = itemName;

  // The load under way keeps its own callback. This caller gets the unfinished view at once, with
  // LoadRequest as the outcome.
  if (status() == AdEvent::LoadRequest && ad_) {
    AdsManager::LogWarning(TAG + "is loading --> return");
    co_return result(ad_.Get(), AdEvent::LoadRequest);
  }
  if (isCanShowAd()) {
    // SetStatus ignores an unchanged status, so passing through LoadRequest makes LoadAvaiable
    // count as news even if it was already set.
    SetStatus(AdEvent::LoadRequest);
    SetStatus(AdEvent::LoadAvaiable);
    AdsManager::LogWarning(TAG + "is ready --> return");
    co_return result(ad_.Get(), AdEvent::LoadAvaiable);
  }

  DestroyAd();
  const AdsSettings& settings = AdsManager::SettingsAds();
  adUnitId_ = settings.AdmobIdFor(type, rotation_.Current().value_or(adUnitId_));
  // Applied last, so an id given by the caller wins over both the rotation and the settings.
  if (!adUnitId.empty()) adUnitId_ = adUnitId;
  if (adUnitId_.empty()) {
    Log::Error("{}load FAILED: UnitId NULL or Empty --> RETURN!!!", TAG);
    co_return result(nullptr, AdEvent::LoadNotAvaiable);
  }

  AdsManager::Log(TAG + "Load: " + adUnitId_ + settings.TestSwitchNote());
  onLoad_ = result;
  BeginLoad(timeOut);
  CreateView();
  // Must precede Load: if the view answered inside that call, setting LoadRequest afterwards would
  // hide the answer and AwaitLoad would run to its limit.
  SetStatus(AdEvent::LoadRequest);
  ad_->Load();
  co_await AwaitLoad();
  if (status() != AdEvent::LoadRequest) co_return;

  SetStatus(AdEvent::LoadTimeOut);
  Log::Error("{}AdRequest : TIME OUT in {:.2f}", TAG, elapsed_);
  // This uses up the callback, so an answer after the time-out still updates the view and status
  // but calls nobody.
  Conclude(AdEvent::LoadTimeOut);
}

void AdmobMrec::CreateView() {
  ad_ = platform::Get<platform::AdsSdk>().CreateBanner(std::string(StringExtend::Trim(adUnitId_)),
                                                       platform::BannerSize::MediumRectangle,
                                                       platform::BannerAnchor::Centre);
  Place();
  ad_->onLoaded.Connect(*this, [this] { OnLoaded(); });
  ad_->onLoadFailed.Connect(*this, [this](const std::string& error) { OnLoadFailed(error); });
  // The placement is copied when the view is built, so a later IELoadAd that renames it does not
  // change what this view reports.
  ad_->onPaid.Connect(*this, [this, placement = placementName_](const platform::AdValue& value) {
    SetStatus(AdEvent::ShowSuccess);
    AdsManager::LogImpressionData(mediation, placement, adUnitId_, value);
    // After two failed loads the index is 2; a paid impression puts it back to 0 for the next
    // load.
    rotation_.index = 0;
  });
}

void AdmobMrec::Place() { AdmobHelper::SetAdCustomPosition(*ad_, adPosition, adPositionOffset); }

void AdmobMrec::OnLoaded() {
  isReady_ = true;
  SetStatus(AdEvent::LoadAvaiable);
  AdsManager::Log(TAG + "AdRequest: " + NameOf(status()) + LoadTimeNote());
  Conclude(AdEvent::LoadAvaiable);
  if (!ad_) return;  // The caller has destroyed it.

  Place();
  // The view may finish loading when no MREC is wanted; it is then hidden but kept ready for
  // ShowAd.
  if (!AdsManager::IsShowMrecRequest()) return ad_->Hide();
  SetStatus(AdEvent::ShowRequest);
  SetStatus(AdEvent::Show);
  ad_->Show();
}

void AdmobMrec::OnLoadFailed(const std::string& error) {
  SetStatus(AdEvent::LoadNotAvaiable);
  Log::Error("{}AdRequest loaded: {} {}{}", TAG, OrUnknown(error), adUnitId_, LoadTimeNote());
  // Released before Conclude, so the caller receives a null view with the failure.
  ad_.Reset();
  isReady_ = false;
  ++rotation_.index;
  Conclude(AdEvent::LoadNotAvaiable);
}

void AdmobMrec::Conclude(AdEvent outcome) {
  // The callback is taken out before it is called, so a new load started from inside it can store
  // its own without losing it.
  if (const Result result = std::exchange(onLoad_, nullptr)) result(ad_.Get(), outcome);
}

void AdmobMrec::ShowAd(BannerPos position, Vec2i offset) {
  if (!ad_) return;
  adPosition = position;
  adPositionOffset = offset;
  Place();
  SetStatus(AdEvent::Show);
  ad_->Show();
}

void AdmobMrec::HideAd() {
  if (!ad_) return;
  SetStatus(AdEvent::Close);
  ad_->Hide();
}

void AdmobMrec::DestroyAd() {
  // Cleared even without a view, so isCanShowAd cannot rely on a flag left from an earlier one.
  isReady_ = false;
  if (!ad_) return;
  try {
    ad_.Reset();
    AdsManager::SetStatus(mediation, type, AdEvent::None);
  } catch (const std::exception& exception) {
    AdsManager::LogException(exception);
  }
}

}  // namespace molarkit
