/*
 * Runs the year-of-birth screen: two buttons step through the years, SetYearSelected accepts or
 * refuses a year, and a countdown or the confirm button closes the screen. SetUpAgeGate connects
 * the buttons before the boot starts; IEAutoClose starts once the screen is up, and again after an
 * accepted year. tempAge_ tells whether a year has been tried, as it is 0 until then. Both ways
 * out lead to the hand-over.
 */
#include <algorithm>

#include "base/ads/admob_mrec.h"
#include "base/ads/ads_manager.h"
#include "base/ads/ads_toast.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/startup/ads_splash.h"
#include "game/startup/startup.h"
#include "platform/device.h"

namespace molarkit {
namespace {

using namespace startup;

constexpr int kFirstAgeShown = 16;
constexpr int kYoungestAccepted = 9, kOldestAccepted = 59;
// An age of 55 is accepted and restarts the countdown, but it doesn't bring up the confirm button.
constexpr int kYoungestToConfirm = 6, kOldestToConfirm = 49;
/// The last seconds of the countdown are shown.
constexpr float kWarningSeconds = 5;
constexpr float kSecondsToConfirm = 2;
constexpr const char* kConsentKey = "consentIsOn";

int CurrentYear() { return Time::Local(Time::Wall()).tm_year + 1900; }

}  // namespace

void AdsSplash::SetUpAgeGate() {
  if (privacyPolicyButton) {
    const std::string url = AdsManager::SettingsAds().PrivacyPolicyUrl();
    if (url.empty()) {
      consentNotice->SetActive(false);
    } else {
      privacyPolicyButton->onClick.Connect(*this, [url] {
        platform::Get<platform::Device>().OpenUrl(url);
        FirebaseManager::LogEvent("year_confirm_click_none");
      });
    }
  }

  // In 2030 this starts at 2014, between 2013 and 2015. The middle label is then overwritten with
  // dashes, because no year has been picked yet.
  yearSelected_ = CurrentYear() - kFirstAgeShown;
  ShowYears();
  yearSelectContent->SetText("- - - -");
  yearConfirmButton->GetNode().SetActive(false);
  yearConfirmButton->onClick.Connect(*this, [this] { Confirm(); });

  const auto stepBy = [this](int years) {
    return [this, years] {
      SetYearSelected(yearSelected_ + years);
      SetConsentIsOn(true);
    };
  };
  yearPrevButton->onClick.Connect(*this, stepBy(-1));
  yearNextButton->onClick.Connect(*this, stepBy(1));

  if (!igreeToogle) return;
  // Set before the listener is connected, so this first change can't reach the saved consent.
  igreeToogle->SetOn(false);
  igreeToogle->onValueChanged.Connect(*this, [this](bool on) { SetConsentIsOn(on); });
}

void AdsSplash::ShowYears() {
  yearPrevButtonContent->SetText(std::to_string(yearSelected_ - 1));
  yearNextButtonContent->SetText(std::to_string(yearSelected_ + 1));
  yearSelectContent->SetText(std::to_string(yearSelected_));
}

void AdsSplash::SetYearSelected(int year) {
  // The age is kept even when the year is refused, while yearSelected_ stays at the last accepted
  // year, so the next press steps from there.
  tempAge_ = CurrentYear() - year;
  const bool isTooYoung = tempAge_ < kYoungestAccepted;
  const bool isTooOld = tempAge_ > kOldestAccepted;
  yearPrevButton->interactable = !isTooOld;
  yearNextButton->interactable = !isTooYoung;
  if (isTooYoung || isTooOld) {
    Log::Error("Age Select too {} {}", isTooYoung ? "small" : "old", tempAge_);
    yearConfirmButton->GetNode().SetActive(false);
    return;
  }

  AdsManager::Log(fmt::format("Age Select {}", tempAge_));
  yearSelected_ = year;
  ShowYears();
  // The old countdown has to end first, or two would run. With half of 10 seconds left, the new
  // one is within the warning time from its first frame.
  StopRoutines();
  StartRoutine(IEAutoClose(autoCloseTime / 2));
}

bool AdsSplash::consentIsOn() { return Preferences::GetInt(kConsentKey) == 1; }

void AdsSplash::SetConsentIsOn(bool on) {
  if (igreeToogle) igreeToogle->SetOn(on);
  Save(kConsentKey, on);
}

Routine AdsSplash::IEAutoClose(float seconds) {
  AdsToast::SetUpdate("When were you born!?", 0.85f, 0, false);
  AdsManager::Log("DOAutoCloseAndLoadGame");
  for (float remaining = seconds; remaining > 0;) {
    remaining -= Time::Delta();
    if (remaining <= kWarningSeconds) {
      const long shown = std::lround(std::max(remaining, 0.0f));
      AdsToast::SetUpdate(fmt::format("Auto close and show later in {}s", shown), 0.9f, 0, false);
      if (tempAge_ >= kYoungestToConfirm && tempAge_ <= kOldestToConfirm) {
        tween::After(*this, kSecondsToConfirm, [this] {
          // The screen may have closed during these two seconds.
          if (actionScreen->IsActive()) yearConfirmButton->GetNode().SetActive(true);
        }).Unscaled();
      }
    }
    co_await NextFrame();
  }

  if (tempAge_ == 0) FirebaseManager::LogEvent("year_confirm_auto_close");
  CloseAgeGate();
  co_await IECheckToShowInterOpen();
}

void AdsSplash::Confirm() {
  yearConfirmButton->GetNode().SetActive(false);
  if (tempAge_ != 0) {
    FirebaseManager::LogEvent("year_confirm_click", {{"age", yearSelected_}});
    Save("yearSelected", yearSelected_);
    CountUp(kYearsConfirmedKey);
  } else {
    FirebaseManager::LogEvent("year_confirm_click_none");
  }
  CloseAgeGate();
  // Otherwise the countdown would go on and hand over a second time.
  StopRoutines();
  StartRoutine(IECheckToShowInterOpen());
}

void AdsSplash::CloseAgeGate() {
  if (mrecAd) mrecAd->DestroyAd();
  actionScreen->SetActive(false);
}

}  // namespace molarkit
