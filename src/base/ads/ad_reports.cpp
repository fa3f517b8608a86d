/*
 * Turns each reported ad status into shared state, player notices, listener calls and analytics
 * events. SetStatus packs the report and queues it for the main thread, where Sink updates
 * AdsState for full-screen formats, then calls the listeners, then logs. Because the work is
 * queued, callers cannot count on LastAdEvent and its sisters showing a status right after
 * SetStatus. A successful show also raises the session counters and the player's totals, which
 * ParamsBase reads back for the parameters of later events.
 */
#include <algorithm>

#include <fmt/core.h>

#include "base/ads/ad_routing.h"
#include "base/ads/admob_helper.h"
#include "base/ads/ads_state.h"
#include "base/ads/ads_toast.h"
#include "base/string_extend.h"
#include "engine/scene/main_thread_queue.h"

namespace molarkit {
namespace {

using StringExtend::ToLower;

constexpr float kNoticeSeconds = 1.5f;
constexpr const char* kThanks = "Thanks for watching video...!";
/// Lifetime counts of watched ads that get an event of their own.
constexpr std::int64_t kMilestones[] = {1, 2, 3, 5, 10, 25, 50, 99};

struct Report {
  AdMediation mediation;
  AdType type;
  AdEvent event;
  std::string placement;
  std::string item;
  std::string adUnitId;
};

// Only the given text is lowered, while the fallback goes out as written: "Shop" gives "shop" and
// "" gives the fallback itself.
std::string LowerOr(const std::string& text, const char* fallback) { return text.empty() ? fallback : ToLower(text); }

/// Brings AdMob in for a format that another network could not load.
void BackUpWithAdmob(AdType type) {
  QueueAdmobInit([type] {
    AdmobHelper& admob = *AdsManager::ADMOB();
    // Read inside the callback, so it sees the slot as it is once AdMob is up. An Inter or Reward
    // slot that is not initialised yet is started itself; if it already is, or the failed format
    // was AppOpen, the rewarded interstitial is started instead.
    const bool isNeeded = (type == AdType::Inter || type == AdType::Reward) && !admob.Slot(type).isInit;
    admob.InitFormat(isNeeded ? type : AdType::RewardInter);
  });
}

// Must run once per shown ad, since each call raises both the session counter and the stored one.
// The else branch takes AppOpen as well as Inter, so app-open ads also push up the interstitial
// side of the ratio that IsRewardedAdDue checks.
void CountSuccess(const Report& report) {
  AdsState& state = AdsState::Get();
  UserData& profile = AdsManager::UserData();
  if (report.type != AdType::AppOpen) AdsToast::ShowNotice(kThanks, kNoticeSeconds);
  if (IsRewarded(report.type)) {
    ++state.totalRewardSuccess;
    profile.SetAdRewarded(profile.adRewarded() + 1);
  } else {
    ++state.totalInterSuccess;
    profile.SetAdInterstitial(profile.adInterstitial() + 1);
  }
  state.lastTimeShowAd = Time::Wall();
  // Comes after the counters are raised, so that the parameters built for this event already
  // include this ad.
  AdsManager::LogEventTotalAds(report.type, report.placement, report.item, report.mediation, report.adUnitId);
}

void TakeFullScreenReport(const Report& report) {
  AdsState& state = AdsState::Get();
  // HasWaited and IsBusy decide on these fields, so banner and native reports must not reach them.
  // A later report for a full-screen format, even a mere load, replaces Close here, and that is
  // what lets HasWaited pass again.
  state.lastAdEvent = report.event;
  state.lastAdType = report.type;
  state.lastMediation = report.mediation;

  switch (report.event) {
    case AdEvent::LoadRequest:
    case AdEvent::ShowRequest:
      // Reachability is sampled only at requests, so the "internet" parameter tells how things
      // stood at the last one, not at the moment of logging.
      state.internetStatus = platform::Get<platform::Device>().InternetReachability();
      break;
    case AdEvent::LoadNotAvaiable:
      // AdMob's own load failures are left out, because AdMob is the backup being started here.
      if (report.mediation != AdMediation::ADMOB && AdsManager::SettingsAds().Lists(AdMediation::ADMOB)) {
        BackUpWithAdmob(report.type);
      }
      break;
    case AdEvent::ShowFailed:
    case AdEvent::ShowNotAvailable:
      AdsToast::ShowNotice("Video not ready, please try again...!", kNoticeSeconds);
      break;
    case AdEvent::ShowSuccess:
      CountSuccess(report);
      break;
    case AdEvent::ShowNoInternet:
      AdsToast::ShowNotice("Please check your internet connection...!", kNoticeSeconds);
      break;
    case AdEvent::Close:
      AdsToast::ShowNotice(kThanks, kNoticeSeconds);
      // Stamped at success and again at closing, so the wait for the next ad runs from when the
      // player got the screen back.
      state.lastTimeShowAd = Time::Wall();
      break;
    default:
      break;
  }
}

void Sink(const Report& report) {
  // State goes first, so that a listener which asks for LastAdEvent or LastAdType gets the values
  // of the report it is hearing.
  if (IsFullScreen(report.type)) TakeFullScreenReport(report);
  AdsManager::OnStateChanged().Emit(report.type, report.event, report.placement, report.item);
  // None is a return to idle: listeners hear of it, but it makes no analytics event.
  if (report.event == AdEvent::None) return;
  AdsManager::LogEvent(
      report.type, report.event,
      AdsManager::ParamsBase(report.type, report.placement, report.item, report.mediation, report.adUnitId));
}

}  // namespace

// The strings are copied into the Report, because the caller's references may be gone when the
// queue runs. Without an instance the report is dropped.
void AdsManager::SetStatus(AdMediation mediation, AdType adType, AdEvent adEvent, const std::string& placementName,
                           const std::string& itemName, const std::string& adUnitId) {
  if (!instance) return;
  MainThreadQueue::Enqueue(
      [report = Report{mediation, adType, adEvent, placementName, itemName, adUnitId}] { Sink(report); });
}

void AdsManager::LogEvent(AdType adType, const std::string& eventName, std::optional<EventParameters> eventParams) {
  // When no parameters are given they are built as the task runs, so they carry the totals of that
  // moment and the default names.
  MainThreadQueue::Enqueue(
      [=] { FirebaseManager::LogEvent(eventName, eventParams ? *eventParams : ParamsBase(adType)); });
}

void AdsManager::LogEvent(AdType adType, AdEvent adEvent, std::optional<EventParameters> eventParams) {
  // Reward with ShowSuccess becomes "ad_reward_showsuccess". The overload that takes a ready-made
  // name does not lower it.
  LogEvent(adType, ToLower("ad_" + NameOf(adType) + "_" + NameOf(adEvent)), std::move(eventParams));
}

void AdsManager::LogEventTotalAds(AdType adType, const std::string& placementName, const std::string& itemName,
                                  AdMediation mediation, const std::string& adUnitId) {
  MainThreadQueue::Enqueue([=] {
    const EventParameters parameters = ParamsBase(adType, placementName, itemName, mediation, adUnitId);
    FirebaseManager::LogEvent("ad_success", parameters);
    const std::int64_t total = UserData().adTotal();
    // The count serves as a membership test. A total of 5 logs "ad_success" and "ad_success_05",
    // while a total of 4 logs "ad_success" alone.
    if (std::ranges::count(kMilestones, total))
      FirebaseManager::LogEvent(fmt::format("ad_success_{:02}", total), parameters);
  });
}

EventParameters AdsManager::ParamsBase(AdType adType, const std::string& placementName, const std::string& itemName,
                                       AdMediation mediation, const std::string& adUnitId) {
  const auto& profile = UserData();
  return {{"internet", InternetStatus()},
          {"in_session", std::to_string(TotalSuccess())},
          {"session", std::to_string(profile.session())},
          {"ad_interstitial", std::to_string(profile.adInterstitial())},
          {"ad_rewarded", std::to_string(profile.adRewarded())},
          {"ad_total", std::to_string(profile.adTotal())},
          {"ad_platform", NameOf(mediation)},
          {"placement", LowerOr(placementName, kDefaultAdName)},
          {"item", LowerOr(itemName, kDefaultAdName)},
          {"id", LowerOr(adUnitId, "empty")},
          {"type", NameOf(adType)}};
}

std::string AdsManager::InternetStatus() {
  const platform::Reachability status = AdsState::Get().internetStatus;
  if (status == platform::Reachability::None) return "None";
  // Whatever is neither None nor Carrier is reported as "Wifi".
  return status == platform::Reachability::Carrier ? "Carrier" : "Wifi";
}

AdsManager::AdsDelegate& AdsManager::OnStateChanged() { return AdsState::Get().onStateChanged; }
AdEvent AdsManager::LastAdEvent() { return AdsState::Get().lastAdEvent; }
AdType AdsManager::LastAdType() { return AdsState::Get().lastAdType; }
AdMediation AdsManager::LastMediation() { return AdsState::Get().lastMediation; }
WallTime AdsManager::LastTimeShowAd() { return AdsState::Get().lastTimeShowAd; }
int AdsManager::TotalInterSuccess() { return AdsState::Get().totalInterSuccess; }
int AdsManager::TotalRewardSuccess() { return AdsState::Get().totalRewardSuccess; }
int AdsManager::TotalSuccess() { return TotalInterSuccess() + TotalRewardSuccess(); }

}  // namespace molarkit
