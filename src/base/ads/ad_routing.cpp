/*
 * Serves a request from the default network or, failing that, from the first fallback in a table
 * that has an ad ready. RouteAd picks the row for the request type and network, and Follow works
 * through it. When nothing is ready, the default network is still asked to show, and SetUpBackup
 * prepares AdMob for a later request. The returned bool says whether a ready ad was found, not
 * whether it was shown in the end.
 */
#include "base/ads/ad_routing.h"

#include <vector>

#include "base/ads/admob_helper.h"
#include "base/ads/ads_manager.h"
#include "base/ads/ump.h"
#include "engine/core/log.h"
#include "engine/scene/main_thread_queue.h"
#include "game/data/game_config.h"

namespace molarkit {
namespace {

using enum AdMediation;
constexpr AdType kInter = AdType::Inter;
constexpr AdType kReward = AdType::Reward;
constexpr AdType kRewardInter = AdType::RewardInter;

/// An ad that can stand in for the one asked for.
struct Fallback {
  AdMediation network;
  AdType format;
  // Appended to "ad_" and the request's type, without lowering: an interstitial served by MAX for
  // IRON logs "ad_Inter_iron_max".
  const char* eventSuffix;
  const char* line;
};

/// How one kind of request is served under one default network. Dashboards and log searches know these texts as they
/// are, so the mirrored routes keep their small differences.
struct Route {
  AdType request;
  AdMediation network;
  /// The log line for an ad of the default network itself; may be null.
  const char* servedLine;
  // In order of preference: the first one that can serve wins, and the rest are not looked at.
  std::vector<Fallback> fallbacks;
  const char* unservedLine;
  /// AdMob's rewarded interstitial is being set up as a backup.
  const char* backupLine;
};

// One row for each pair of Inter or Reward with IRON, MAX or ADMOB; another pair ends in RouteAd's
// error branch. Reordering the fallbacks changes which network earns the ad. An interstitial under
// IRON tries MAX, then AdMob's interstitial, then its rewarded interstitial, and a rewarded video
// from IRON last.
const Route kRoutes[] = {
    {kInter,
     IRON,
     "IRON Show",
     {{MAX, kInter, "_iron_max", "IRON --> MAX Show"},
      {ADMOB, kInter, "_iron_admob_inter", "IRON --> ADMOB Show Inter"},
      {ADMOB, kRewardInter, "_iron_admob_reward_inter", "IRON --> ADMOB Show Reward Inter"},
      {IRON, kReward, "_Reward", "IRON --> IRON Reward"}},
     "IRON --> NOT AVAIABLE --> Try init AdUseBackup",
     "InterReward"},
    {kInter,
     MAX,
     "MAX Show",
     {{IRON, kInter, "_max_iron", "MAX --> IRON Show"},
      {ADMOB, kInter, "_max_admob_reward", "MAX --> ADMOB Show"},
      {ADMOB, kRewardInter, "_max_admob_reward_inter", "MAX --> ADMOB Show"},
      {MAX, kReward, "_Reward", "MAX --> MAX Reward"}},
     "MAX --> NOT AVAIABLE --> Try init AdUseBackup",
     "Reward Inter"},
    {kInter,
     ADMOB,
     "ADMOB show",
     {{ADMOB, kRewardInter, "_admob_reward_inter", "ADMOB --> ADMOB Show"},
      {ADMOB, kReward, "_Reward", "ADMOB Inter --> ADMOB Reward"}},
     "ADMOB Inter --> NOT AVAIABLE --> Try call show again",
     "Reward Inter"},
    {kReward,
     IRON,
     nullptr,
     {{MAX, kReward, "_iron_max", "IRON --> MAX"},
      {ADMOB, kReward, "_iron_admob_reward", "IRON --> ADMOB"},
      {ADMOB, kRewardInter, "_iron_admob_reward_inter", "IRON --> ADMOB"}},
     "IRON --> NOT AVAIABLE --> Try init AdUseBackup",
     "Reward Inter"},
    {kReward,
     MAX,
     nullptr,
     {{IRON, kReward, "_max_iron", "MAX --> IRON"},
      {ADMOB, kReward, "_max_admob_reward", "MAX --> ADMOB"},
      {ADMOB, kRewardInter, "_max_admob_reward_inter", "MAX --> ADMOB RewardInter"}},
     "MAX Inter --> NOT AVAIABLE --> Try init AdUseBackup",
     "Reward Inter"},
    {kReward,
     ADMOB,
     "ADMOB Show",
     {{ADMOB, kRewardInter, "_iron_admob_reward_inter", "ADMOB --> ADMOB RewardInter"}},
     "ADMOB --> NOT AVAIABLE --> Try call show again",
     "Reward Inter"},
};

void Say(const AdRequest& request, std::string_view line, LogLevel level = LogLevel::Warning) {
  Log::Write(level,
             fmt::format("[AdsManager] {} {}", request.type == kInter ? "ShowInterstitial" : "ShowVideoReward", line));
}

// The format may differ from the request's type, but callback, placement and item stay those of
// the original request.
void ShowOn(AdMediation network, AdType format, const AdRequest& request) {
  AdsManager::Adapter(network)->Show(format, request.callback, request.placement, request.item);
}

bool CanServe(const Fallback& fallback, const AdRequest& request) {
  // Only a full rewarded video in place of an interstitial needs the setting. AdMob's rewarded
  // interstitial may stand in without it.
  const bool interToReward = request.type == kInter && fallback.format == kReward;
  if (interToReward && !AdsManager::GameConfig().forceInterToReward) return false;
  // The list is checked first, so the adapter of a network that is not listed is never touched.
  return AdsManager::SettingsAds().Lists(fallback.network) &&
         AdsManager::Adapter(fallback.network)->IsReady(fallback.format);
}

/// Asks for consent again when that is what is missing, and otherwise starts the next AdMob format that could serve.
void SetUpBackup(const Route& route, const AdRequest& request) {
  const std::string network = NameOf(route.network);
  const bool isAdmob = route.network == ADMOB;
  // While IRON or MAX is still loading an interstitial, that load is given its chance and no
  // backup is started.
  if (!isAdmob && request.type == kInter && AdsManager::Adapter(route.network)->StatusInter() == AdEvent::LoadRequest) {
    return Say(request, network + " Inter --> IS LOADING");
  }
  // Without consent no format is started here. Consent is gathered first, and the formats wait for
  // a later unserved request.
  if (!UMP::CanRequestAds()) {
    Say(request, network + (isAdmob ? "" : " --> ADMOB") + " --> CanRequestAds: FALSE --> RESET");
    return MainThreadQueue::Enqueue(UMP::DOGatherConsent(true));
  }
  if (!AdsManager::SettingsAds().Lists(ADMOB)) return;

  // Starts one format per call: the one asked for, or the rewarded interstitial if that is already
  // initialised. When both are, nothing is left to do.
  for (const AdType format : {request.type, kRewardInter}) {
    if (AdsManager::ADMOB()->Slot(format).isInit) continue;
    Say(request,
        network + " --> NOT AVAIABLE --> ADMOB Init " + (format == kRewardInter ? route.backupLine : NameOf(format)));
    // The format is captured by value, because the loop variable is gone by the time
    // initialisation ends.
    return QueueAdmobInit([format] { AdsManager::ADMOB()->InitFormat(format); });
  }
}

bool Follow(const Route& route, const AdRequest& request) {
  const bool isAdmob = route.network == ADMOB;
  // TestForceBackup passes over a ready ad of IRON or MAX so that the fallbacks get exercised.
  // With AdMob as the default it has no effect.
  if (AdsManager::Adapter(route.network)->IsReady(request.type) && (isAdmob || !AdsManager::TestForceBackup())) {
    if (route.servedLine) Say(request, route.servedLine, isAdmob ? LogLevel::Warning : LogLevel::Info);
    ShowOn(route.network, request.type, request);
    return true;
  }

  for (const Fallback& fallback : route.fallbacks) {
    if (!CanServe(fallback, request)) continue;
    Say(request, fallback.line);
    // The event keeps the type that was asked for, while its parameters name the network that
    // really serves it.
    AdsManager::LogEvent(request.type, "ad_" + NameOf(request.type) + fallback.eventSuffix,
                         AdsManager::ParamsBase(request.type, request.placement, request.item, fallback.network));
    ShowOn(fallback.network, fallback.format, request);
    return true;
  }

  // The default network is asked all the same: it is what answers the caller and loads again.
  if (isAdmob) SetUpBackup(route, request);
  Say(request, route.unservedLine);
  ShowOn(route.network, request.type, request);
  // For IRON and MAX this follows the Show, so that the loading check in SetUpBackup sees the
  // status that the Show has left.
  if (!isAdmob) SetUpBackup(route, request);
  return false;
}

}  // namespace

bool RouteAd(const AdRequest& request) {
  const AdMediation network = AdsManager::DefaultMediation();
  for (const Route& route : kRoutes) {
    if (route.request == request.type && route.network == network) return Follow(route, request);
  }
  // Reached when no row matches, for instance with NONE as the default network. No adapter has
  // been asked, so both the report and the caller's answer must be given here.
  Say(request, std::string(request.type == kInter ? "Show " : "") + "--> NOT AVAIABLE ------------------------------",
      LogLevel::Error);
  AdsManager::SetStatus(network, request.type, AdEvent::ShowNotAvailable, request.placement, request.item);
  Answer(request.callback, AdEvent::ShowNotAvailable, request.type);
  return false;
}

void QueueAdmobInit(std::function<void()> onSuccess) {
  // If initialisation fails, `onSuccess` is dropped without a call, so nobody should wait on it.
  MainThreadQueue::Enqueue(AdsManager::ADMOB()->DOInit([onSuccess = std::move(onSuccess)](bool isInit) {
    if (isInit) onSuccess();
  }));
}

}  // namespace molarkit
