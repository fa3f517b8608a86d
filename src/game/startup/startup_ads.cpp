/*
 * Loads and shows the start-up ads for AdsSplash, in up to three tries per ad. While an ad loads,
 * its callbacks go through Record into adStatus_, which the loops read before a later tier: that
 * tier is tried only if the last word was LoadNotAvaiable. ShowInterOpen runs during the hand-over
 * and raises the saved counter that isShowInterstitial compares with its limit.
 */
#include "base/ads/admob_interstitial.h"
#include "base/ads/admob_mrec.h"
#include "base/ads/ads_manager.h"
#include "base/ads/ads_toast.h"
#include "base/string_extend.h"
#include "game/data/data_manager.h"
#include "game/startup/ads_splash.h"
#include "game/startup/startup.h"

namespace molarkit {
namespace {

using namespace startup;

constexpr const char* kPlacement = "ftue_open";

/// One try at a start-up ad. Each takes the next ad-unit id, from the best paying down.
struct Tier {
  const char* item;
  const char* notice;
  float progress;
};

constexpr Tier kMrecTiers[] = {{"ftue_open_high", "Checking... resource data...", 0.4f},
                               {"ftue_open_medium", "Checking... resource data again...", 0.45f},
                               {"ftue_open_all", "Checking... resource data again and again...", 0.5f}};

constexpr Tier kInterTiers[] = {{"ftue_open_high", "Checking... open world data...", 0.65f},
                                {"ftue_open_medium", "Checking... open world data again...", 0.75f},
                                {"ftue_open_all", "Checking... open world data again and again...", 0.8f}};

}  // namespace

bool AdsSplash::isShowBanner() { return Preferences::GetInt(kYearsConfirmedKey) == 0; }

bool AdsSplash::isShowInterstitial() { return Preferences::GetInt(kInterstitialsShownKey) < showInterstitial(); }

// Until the config is there, one showing is the limit.
int AdsSplash::showInterstitial() { return DataManager::GameConfig() ? DataManager::GameConfig()->adShowInterFTUE : 1; }

void AdsSplash::Record(std::string_view ad, AdEvent status) {
  adStatus_ = status;
  AdsManager::LogWarning(fmt::format("{} is {}...", ad, StringExtend::ToUpper(NameOf(status))));
}

Routine AdsSplash::IELoadMrecOpen() {
  mrecAd->InitAd(AdsManager::SettingsAds().AdmobIds().mrecOpenIds);
  // It must stay hidden until the year-of-birth screen shows it.
  AdsManager::IsShowMrecRequest() = false;
  // A LoadNotAvaiable left from an earlier ad must not count for this one.
  adStatus_ = AdEvent::None;
  const AdmobMrec::Result record = WhileAlive(*this, [this](auto*, AdEvent status) { Record("Mrec", status); });

  for (const Tier& tier : kMrecTiers) {
    // The address marks the first tier, which is tried without a look at the status. If it loads,
    // the other two cost just a tick each, 0.25 seconds in all.
    if (&tier != kMrecTiers) {
      co_await Tick();
      if (adStatus_ != AdEvent::LoadNotAvaiable) continue;
    }
    // The bar moves for half the time limit, 4.3 seconds of 8.6.
    AdsToast::SetUpdate(tier.notice, tier.progress, timeOutLoadAd / 2, true);
    Routine load = mrecAd->IELoadAd(record, {}, kPlacement, tier.item, timeOutLoadAd);
    co_await load;
  }
}

Routine AdsSplash::IELoadInterOpen() {
  AdUnitRotation rotation{AdsManager::SettingsAds().AdmobIds().interOpenIds};
  adStatus_ = AdEvent::None;
  const AdCallback record = WhileAlive(*this, [this](AdEvent status, AdType) { Record("Interstitial", status); });

  for (const Tier& tier : kInterTiers) {
    if (&tier == kInterTiers || adStatus_ == AdEvent::LoadNotAvaiable) {
      AdsToast::SetUpdate(tier.notice, tier.progress, timeOutLoadAd / 2, true);
      Routine load =
          interAd->LoadAd(record, rotation.Current().value_or(""), kPlacement, tier.item, timeOutLoadAd, true);
      co_await load;
      // The index moves on after a try, so the second try uses the second id. A tier that is
      // skipped uses up none.
      ++rotation.index;
    }
    co_await Tick();
  }
}

Routine AdsSplash::ShowInterOpen() {
  AdsToast::SetUpdate("Evething is OK...", 1, 0.5f, false);
  co_await Tick();
  adStatus_ = AdEvent::None;
  const AdCallback record = WhileAlive(*this, [this](AdEvent status, AdType) {
    adStatus_ = status;
    // A show that fails leaves the counter alone, so the ad stays due in a later run.
    if (status == AdEvent::ShowSuccess) CountUp(kInterstitialsShownKey);
  });
  Routine show = interAd->ShowAd(record, kPlacement, "ftue_try_show", 0);
  co_await show;
  AdsManager::LogWarning("Interstitial timeOut --> try show: " + NameOf(adStatus_));
}

}  // namespace molarkit
