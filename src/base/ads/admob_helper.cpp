/*
 * Runs three full-screen formats through one shared path and hands MREC and app-open requests to
 * their own components. Load picks an id and asks the SDK, OnLoadAnswer stores the ad in its
 * Stock, and RunShow claims that ad, waits for the screen and calls Present, whose handlers carry
 * reward, failure, close and payment back. Placement, status and reload count live in the AdSlot,
 * while the ad and its id rotation live in the Stock. A show of a format that is not yet
 * initialised starts InitFormat instead.
 */
#include "base/ads/admob_helper.h"

#include <algorithm>

#include "base/ads/admob_app_open.h"
#include "base/ads/admob_mrec.h"
#include "base/ads/ads_manager.h"
#include "base/ads/full_screen.h"
#include "base/ads/ump.h"
#include "base/string_extend.h"
#include "engine/core/log.h"
#include "engine/scene/main_thread_queue.h"
#include "platform/device.h"
#include "platform/services.h"

namespace molarkit {
namespace {

using platform::FullScreenFormat;

constexpr float kMrecTimeOut = 5;

/// All that tells the three full-screen formats apart.
struct Format {
  AdType type;
  FullScreenFormat sdkFormat;
  AdUnitIds AdUnitId::*ids;
  /// What the caller hears when there is nothing to show.
  AdEvent notReady;
  // Their names in the log.
  const char* adName;
  const char* loadName;
  const char* showName;
};

// A row's position is also its index in stocks_, so the table and that array must keep the same
// length. Inter is row 1 and therefore uses stocks_[1].
constexpr Format kFormats[] = {
    {AdType::Reward, FullScreenFormat::Rewarded, &AdUnitId::rewardIds, AdEvent::ShowNotAvailable, "RewardedAd",
     "RewardLoad", "ShowRewarded"},
    {AdType::Inter, FullScreenFormat::Interstitial, &AdUnitId::interIds, AdEvent::LoadNotAvaiable, "InterstitialAd",
     "InterLoad", "ShowInterstitial"},
    {AdType::RewardInter, FullScreenFormat::RewardedInterstitial, &AdUnitId::rewardInterIds, AdEvent::ShowNotAvailable,
     "RewardedInterstitialAd", "ReInterLoad", "RewardInterShow"},
};

const Format& FormatOf(AdType type) {
  const auto format = std::ranges::find(kFormats, type, &Format::type);
  // A type outside the table, such as Mrec, throws here, so StockOf cannot turn the end pointer
  // into an index past the array.
  if (format == std::end(kFormats)) throw std::invalid_argument("ADMOB has no format " + NameOf(type));
  return *format;
}

}  // namespace

AdmobHelper::Stock& AdmobHelper::StockOf(AdType format) {
  return stocks_[static_cast<size_t>(&FormatOf(format) - kFormats)];
}

Routine AdmobHelper::DOInit(std::function<void(bool)> onInitDone) {
  if (!onInitDone) onInitDone = [](bool) {};
  co_await NextFrame();

  // A call that arrives while another is initialising skips this block and hears the present value
  // of isInit_, which is still false.
  if (!isInit_ && !isInitializing_) {
    if (UMP::CanRequestAds()) {
      isInitializing_ = true;
      platform::Get<platform::AdsSdk>().Initialize(
          *this, platform::IsIPhone(),
          [this, onInitDone](const auto& adapters) { OnSdkInitialised(adapters, onInitDone); });
      while (isInitializing_) co_await NextFrame();
    } else {
      Log::Error("{}UMP ConsentStatus --> {} CanRequestAds: FALSE --> NOT INIT", TAG(), NameOf(UMP::Status()));
      onInitDone(false);
      MainThreadQueue::Enqueue(UMP::DOGatherConsent(true));
    }
  }
  // This is the second report for a call that started the SDK or lacked consent; a call made after
  // a successful start hears true here alone.
  onInitDone(isInit_);
}

void AdmobHelper::OnSdkInitialised(const platform::AdsSdk::InitResult& adapters,
                                   const std::function<void(bool)>& onInitDone) {
  // With no adapter result, isInit_ stays false while this flag is cleared, so a later DOInit can
  // try again.
  isInitializing_ = false;
  if (adapters) {
    Log::Info("{} Adapter Status Map CHECK ------------------------------", TAG());
    for (const auto& [name, state] : *adapters) Log::Info("{} Adapter {} is {}", TAG(), name, state);
    Log::Info("{} Adapter Status Map DONE ------------------------------", TAG());
    isInit_ = true;
  }
  onInitDone(isInit_);
  AdsManager::Log(fmt::format("{}Initialize: DONE {}", TAG(), Log::Flag(isInit_)));
}

bool AdmobHelper::IsReady(AdType format) { return FullScreen::CanShow(StockOf(format).ad); }

void AdmobHelper::InitFormat(AdType format) {
  // The exchange lets the first call alone copy the ids. Later calls keep the rotation's position
  // and just load.
  if (!std::exchange(Slot(format).isInit, true)) {
    StockOf(format).rotation.ids = AdsManager::SettingsAds().AdmobIds().*FormatOf(format).ids;
  }
  Load(format);
}

bool AdmobHelper::ChooseId(AdSlot& slot, AdUnitRotation& rotation, std::string_view adName) const {
  const AdsSettings& settings = AdsManager::SettingsAds();
  // When the rotation offers no id, the slot's previous one is passed on, so an id set earlier
  // survives an empty list.
  slot.adUnitId = settings.AdmobIdFor(slot.type, rotation.Current().value_or(slot.adUnitId));
  AdsManager::Log(fmt::format("{}{} Load: {}{}", TAG(), adName, slot.adUnitId, settings.TestSwitchNote()));
  if (slot.adUnitId.empty()) AdsManager::LogWarning(fmt::format("{}{} UnitId NULL or EMPTY --> RETURN", TAG(), adName));
  return !slot.adUnitId.empty();
}

void AdmobHelper::PassOverId(const AdSlot& slot, AdUnitRotation& rotation, const std::string& error) const {
  Log::Error("{}{}OnLoadFailed: {} reload: {}/{} index: {} id: {}", TAG(), NameOf(slot.type), error, slot.reloadCount,
             slot.reloadMax, rotation.index, slot.adUnitId);
  // The slot keeps the failed id; the new index takes effect when ChooseId next runs.
  ++rotation.index;
}

void AdmobHelper::Load(AdType format) {
  const Format& names = FormatOf(format);
  AdSlot& slot = Slot(format);
  Stock& stock = StockOf(format);

  AdsManager::Log(fmt::format("{}{}: Status: {}", TAG(), names.loadName, NameOf(slot.status)));
  if (slot.status == AdEvent::LoadRequest)
    return AdsManager::LogWarning(TAG() + names.adName + " is loading --> return");
  // Load resets the stored ad further down, so it must not go on while that ad is on screen or
  // waiting for its turn.
  if (stock.isShowing) return;

  try {
    if (format == AdType::Reward && !stock.rotation.ids.empty()) {
      AdsManager::LogWarning(TAG() + "RewardedAd UnitId SWITCH ------------------------------");
    }
    if (!ChooseId(slot, stock.rotation, names.adName)) return;
    // An ad still in stock is announced again without a request, which also puts the status back
    // to LoadAvaiable after RunShow or another step has changed it.
    if (IsReady(format)) return OnReady(format);

    stock.ad.Reset();
    // The status changes before the request goes out, because an answer given inside the call
    // would otherwise be overwritten by LoadRequest.
    SetStatus(format, AdEvent::LoadRequest);
    platform::Get<platform::AdsSdk>().Load(
        *this, names.sdkFormat, std::string(StringExtend::Trim(slot.adUnitId)),
        [this, format](platform::FullScreenLoad answer) { OnLoadAnswer(format, std::move(answer)); });
  } catch (const std::exception& exception) {
    AdsManager::LogException(exception);
  }
}

void AdmobHelper::OnLoadAnswer(AdType format, platform::FullScreenLoad answer) {
  // A show request that finds a load under way starts a second one. The later answer must not disturb the first ad.
  if (IsReady(format) || StockOf(format).isShowing) return;
  if (!answer.ad) return OnLoadFailed(format, answer.error);

  AdsManager::Log(TAG() + FormatOf(format).adName + " loaded");
  // The ad is stored before OnReady, so whoever hears LoadAvaiable already finds it in the Stock.
  StockOf(format).ad = std::move(answer.ad);
  OnReady(format);
}

void AdmobHelper::OnReady(AdType format) {
  SetStatus(format, AdEvent::LoadAvaiable);
  // RewardInter keeps its reload count after a good load; RunShow sets it back to 0 when a show
  // finds no ad.
  if (format != AdType::RewardInter) Slot(format).reloadCount = 0;
}

void AdmobHelper::OnLoadFailed(AdType format, const std::string& error) {
  // The index moves on first, so any reload that the base class starts uses the next id. After a
  // failure at index 0, that is index 1.
  PassOverId(Slot(format), StockOf(format).rotation, error);
  AdsBase::OnLoadFailed(format, error);
}

void AdmobHelper::Show(AdType format, AdCallback onSuccess, std::string placementName, std::string itemName) {
  StartRoutine(RunShow(format, std::move(onSuccess), std::move(placementName), std::move(itemName)));
}

// The texts and callback are taken by value because the routine outlives the call to Show, and
// references could dangle after the first wait.
Routine AdmobHelper::RunShow(AdType format, AdCallback onSuccess, std::string placementName, std::string itemName) {
  AdSlot& slot = Slot(format);
  if (!slot.isInit) co_return InitFormat(format);
  // The ad that is on its way belongs to the first caller, and so does its reward.
  if (StockOf(format).isShowing) co_return Answer(onSuccess, AdEvent::ShowNotTime, format);

  slot.placementName = std::move(placementName);
  slot.itemName = std::move(itemName);
  if (IsReady(format)) {
    AdsManager::Log(TAG() + FormatOf(format).showName + " -> Ready");
    // Claimed before the first wait: a second request in the meantime hears ShowNotTime, and Load
    // leaves the ad alone.
    StockOf(format).isShowing = true;
    co_await BeginShow(format, onSuccess);
    co_await FullScreen::UntilFree();
    // The waits above can last many frames, so the ad is checked again before Present dereferences
    // it.
    if (IsReady(format)) co_return Present(format);

    // Giving up the claim lets the Load below run. The caller is answered directly there, so the
    // pending callback is dropped first.
    StockOf(format).isShowing = false;
    slot.pending = nullptr;
  }
  // This replaces a LoadRequest status, so the Load below is not turned away as already loading
  // even if an earlier request is still unanswered.
  SetStatus(format, FormatOf(format).notReady);
  Answer(onSuccess, FormatOf(format).notReady, format);
  slot.reloadCount = 0;
  Load(format);
}

// Needs an ad in the Stock, which RunShow has just checked. The handlers are connected before the
// ad is presented, so that early events are not missed.
void AdmobHelper::Present(AdType format) {
  platform::FullScreenAd& ad = *StockOf(format).ad;
  // A rewarded format succeeds when the reward is earned, so closing early earns nothing. An
  // interstitial has no reward and succeeds at its impression.
  if (IsRewarded(format)) {
    ad.onRewardEarned.Connect(*this, [this, format](const platform::AdReward& reward) {
      AdsManager::Log(
          fmt::format("{}{}Show userEarnedRewardCallback: {} {}", TAG(), NameOf(format), reward.amount, reward.type));
      OnShowSuscess(format);
    });
  } else {
    ad.onImpression.Connect(*this, [this, format] { OnShowSuscess(format); });
  }
  ad.onFailed.Connect(*this, [this, format](const std::string& error) { OnShowFailed(format, error); });
  ad.onClosed.Connect(*this,
                      [this, format] { OnClose(format, [this, format] { StockOf(format).rotation.index = 0; }); });
  ad.onPaid.Connect(*this, [this, format](const platform::AdValue& value) {
    AdsManager::LogImpressionData(mediation, Slot(format).placementName, Slot(format).adUnitId, value);
  });
  FullScreen::Present(ad);
}

void AdmobHelper::OnShowFailed(AdType format, const std::string& error) {
  // Outside debug, a Reward failure is logged as "Unknown", but the base class still receives the
  // real error.
  const bool withheld = format == AdType::Reward && !AdsManager::IsDebug();
  Log::Error("{}{}OnShowFailed: {}", TAG(), NameOf(format), withheld ? "Unknown" : error);
  // Cleared before the base class acts, because Load returns early while isShowing is set.
  StockOf(format).isShowing = false;
  AdsBase::OnShowFailed(format, error);
}

void AdmobHelper::OnShowSuscess(AdType format) {
  AdsBase::OnShowSuscess(format);
  if (format == AdType::Reward) reward_.reloadCount = StockOf(format).rotation.index = 0;
}

void AdmobHelper::OnClose(AdType format, const Action& actionOnClose) {
  StockOf(format).isShowing = false;
  if (format != AdType::RewardInter) return AdsBase::OnClose(format, actionOnClose);

  // This format reloads first, with the id that has just been shown.
  AdsManager::Log(TAG() + "RewardInterOnClose: " + NameOf(rewardInter_.status));
  // The base gets no action here; the reset of the index runs after it. If id 2 was shown, a
  // reload started inside the base still sees index 2, and later loads start from 0.
  AdsBase::OnClose(format, nullptr);
  if (actionOnClose) actionOnClose();
}

void AdmobHelper::MrecShow(BannerPos position, Vec2i offsetPosition, const std::string& placementName,
                           const std::string& itemName) {
  if (!mRec || !isInit_) return;
  if (mRec->isCanShowAd()) return mRec->ShowAd(position, offsetPosition);
  // Handing over the list again does not reset the rotation's index within this function. The
  // empty id passed below leaves the choice to that rotation.
  mRec->InitAd(AdsManager::SettingsAds().AdmobIds().mrecIds);
  StartRoutine(mRec->IELoadAd(nullptr, position, offsetPosition, {}, placementName, itemName, kMrecTimeOut));
}

void AdmobHelper::MrecHide() {
  if (mRec) mRec->HideAd();
}

Routine AdmobHelper::DOShowAppOpen(AdCallback result, std::string placement, std::string item, float timeOut) {
  if (appOpen) co_await appOpen->WaitUntilShow(result, placement, item, timeOut);
}

}  // namespace molarkit
