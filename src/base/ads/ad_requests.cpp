/*
 * Decides whether an interstitial or rewarded request may go ahead now, and answers the caller
 * itself when it may not. Requests that pass their gates go through Accept, which reports
 * ShowRequest and hands them to RouteAd. An interstitial turns into a rewarded video when too many
 * interstitials have been shown per reward. The gates depend on lastAdEvent and lastTimeShowAd in
 * AdsState, so an event left at ShowRequest would block later requests until ReleaseBusyGate or a
 * new report replaces it.
 */
#include <algorithm>

#include "base/ads/ad_routing.h"
#include "base/ads/admob_helper.h"
#include "base/ads/ads_state.h"
#include "engine/core/log.h"
#include "engine/scene/main_thread_queue.h"
#include "game/data/data_manager.h"

namespace molarkit {
namespace {

using enum AdMediation;

/// The wait between interstitials grows with each of the player's first ads.
constexpr std::int64_t kAdsThatLengthenTheWait = 2;

bool IsReady(AdMediation network, AdType format) {
  AdsBase* adapter = AdsManager::Adapter(network);
  // A network without an adapter counts as not ready.
  return adapter && adapter->IsReady(format);
}

bool IsReadyAnywhere(AdType format) { return IsReady(IRON, format) || IsReady(MAX, format) || IsReady(ADMOB, format); }

void LogReadiness(AdType type, const std::string& placement, const std::string& item) {
  const bool isInter = type == AdType::Inter;
  Log::Warning("[AdsManager] {} IRON {} MAX {} ADMOB {}{} ADMOB InterReward {} LastAdEvent {} Placement {} Item {}",
               isInter ? "ShowInterstitial" : "ShowVideoReward", Log::Flag(IsReady(IRON, type)),
               Log::Flag(IsReady(MAX, type)), isInter ? "" : "Reward ", Log::Flag(IsReady(ADMOB, type)),
               Log::Flag(IsReady(ADMOB, AdType::RewardInter)), NameOf(AdsManager::LastAdEvent()), placement, item);
}

bool HasWaited(std::string_view gate, float threshold) {
  const AdsState& state = AdsState::Get();
  // Whole seconds are compared, and the threshold itself is enough: with a threshold of 30, 29.9
  // seconds become 29 and fail, while 30.0 pass.
  const double elapsed = std::floor(Time::WallSecondsSince(state.lastTimeShowAd));
  const AdEvent last = state.lastAdEvent;
  // These events refuse an ad however long ago the last one was. ShowFailed and ShowNotAvailable
  // are not among them, so a failed attempt leaves only the time to wait for.
  const bool adIsUnderWay =
      last == AdEvent::ShowRequest || last == AdEvent::Show || last == AdEvent::ShowSuccess || last == AdEvent::Close;
  const bool result = !adIsUnderWay && threshold <= elapsed;
  Log::Warning("[AdsManager] {}: {} {:.1f}/{} LastAdType {} LastAdEvent {} --> {}", gate, Log::Flag(result), elapsed,
               threshold, NameOf(state.lastAdType), NameOf(last), result ? "TRUE" : "FALSE");
  return result;
}

// The order of the checks matters: InReview refuses even a forced request, while forcing skips
// both the level and the time.
bool MayShowInterstitial(bool forceToShow) {
  if (DataManager::InReview()) {
    Log::Warning("[AdsManager] ShowInterstitial InReview --> RETURN");
    return false;
  }
  if (forceToShow) return true;

  const int completed = AdsManager::UserData().totalComplete;
  const int fromLevel = AdsManager::GameConfig().adShowFromLevel();
  if (completed >= fromLevel) return AdsManager::IsTimeToShowAds();
  Log::Warning("[AdsManager] ShowInterstitial totalComplete {} < adShowFromLevel {} --> RETURN", completed, fromLevel);
  return false;
}

bool IsRewardedAdDue() {
  const float limit = AdsManager::SettingsAds().ratioInterPerReward;
  // The 1 added below keeps the division defined before the first reward. With a limit of 3, three
  // interstitials and no reward give 3.001 / 1, so a reward is due; after one reward it is 3.001 /
  // 2, about 1.5, and interstitials go on. A limit of zero or less turns the rule off.
  const double ratio = (AdsManager::TotalInterSuccess() + 0.001) / (AdsManager::TotalRewardSuccess() + 1);
  if (limit <= 0 || ratio < limit) return false;
  AdsManager::Log(fmt::format("[AdsManager] ShowInterstitial RatioInterPerReward {}/{}", ratio, limit));
  return true;
}

// An interstitial that has reached Show does not hold back a rewarded request, but a rewarded ad
// at Show does.
bool IsBusy() {
  const AdEvent last = AdsManager::LastAdEvent();
  return last == AdEvent::ShowRequest || (last == AdEvent::Show && IsRewarded(AdsManager::LastAdType()));
}

/// An adapter that fails a request need not report a new status, and the request must not count as under way for ever.
void ReleaseBusyGate() {
  // Queued so that it runs behind the ShowRequest report that Accept has queued; done at once, it
  // would be overwritten by that report. A status that has already moved on is left alone. The
  // field is written directly, so no listener is called and no event logged.
  MainThreadQueue::Enqueue([] {
    AdEvent& last = AdsState::Get().lastAdEvent;
    if (last == AdEvent::ShowRequest) last = AdEvent::ShowNotAvailable;
  });
}

void Accept(AdRequest request) {
  AdsManager::SetStatus(AdsManager::DefaultMediation(), request.type, AdEvent::ShowRequest, request.placement,
                        request.item);
  // The defaults are filled in after the report, so listeners get the caller's own names, even
  // empty ones.
  if (request.placement.empty()) request.placement = kDefaultAdName;
  if (request.item.empty()) request.item = kDefaultAdName;
  if (!RouteAd(request)) ReleaseBusyGate();
}

}  // namespace

void AdsManager::ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName,
                                  const std::string& itemName, bool forceToShow) {
  try {
    Init(true);
    LogReadiness(AdType::Inter, placementName, itemName);
    if (!MayShowInterstitial(forceToShow)) return Answer(onSuccess, AdEvent::ShowNotTime, AdType::Inter);
    // This applies to forced requests too. The callback may then be answered with AdType::Reward
    // although an interstitial was asked for.
    if (IsRewardedAdDue()) return ShowVideoReward(onSuccess, placementName, itemName);
    Accept({AdType::Inter, onSuccess, placementName, itemName});
  } catch (const std::exception& exception) {
    LogException(exception);
    // The exception may have come after Accept reported ShowRequest, which would otherwise stay as
    // the last event and refuse later requests.
    ReleaseBusyGate();
    Answer(onSuccess, AdEvent::ShowFailed, AdType::Inter);
  }
}

void AdsManager::ShowVideoReward(const AdCallback& onSuccess, const std::string& placementName,
                                 const std::string& itemName) {
  if (!instance) {
    LogError("[AdsManager] ShowVideoReward: no AdsManager object was found");
    return Answer(onSuccess, AdEvent::ShowNotAvailable, AdType::Reward);
  }
  try {
    Init(true);
    // Rewarded videos have no level or time gate; a request already in progress is the only thing
    // that refuses them here.
    if (IsBusy()) {
      Log::Warning("[AdsManager] ShowVideoReward - is ShowRequest --> RETURN");
      return Answer(onSuccess, AdEvent::ShowNotTime, AdType::Reward);
    }
    LogReadiness(AdType::Reward, placementName, itemName);
    Accept({AdType::Reward, onSuccess, placementName, itemName});
  } catch (const std::exception& exception) {
    LogException(exception);
    ReleaseBusyGate();
    Answer(onSuccess, AdEvent::Exception, AdType::Reward);
  }
}

bool AdsManager::InterIsReady() { return IsReadyAnywhere(AdType::Inter); }

bool AdsManager::RewardIsReady() { return IsReadyAnywhere(AdType::Reward); }

bool AdsManager::IsTimeToShowAds() {
  // With a base of 30 and a step of 15, the wait is 30 seconds before the first ad, 45 after one,
  // and 60 after two or more.
  const auto adsSeen = static_cast<float>(std::min(UserData().adTotal(), kAdsThatLengthenTheWait));
  return HasWaited("IsTimeToShowAds", GameConfig().timePlayToShowAd + GameConfig().timePlayToShowAdReduce * adsSeen);
}

// Shares lastTimeShowAd with the interstitials, so any recent full-screen ad also puts off the
// app-open one.
bool AdsManager::IsTimeToShowAdOpen() { return HasWaited("IsTimeToShowAdOpen", GameConfig().timePlayToShowOpenAd); }

}  // namespace molarkit
