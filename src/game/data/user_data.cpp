/*
 * Player counters are stored here and passed on to analytics when they change. Most setters go
 * through `StoreAndReport`, and the counters first through `StoreCount`, which filters their
 * values. Wallets also add up what was earned and spent, and tell listeners. The win rate and the
 * skill rating are computed from the stored counts and streaks.
 */
#include "game/data/user_data.h"

#include <array>

#include "base/string_extend.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "services/firebase_manager.h"

namespace molarkit {
namespace {

constexpr std::array kTestGroups{"A", "B", "C"};

void Report(std::string_view title, std::int64_t value) { UserDataBase::SetUserProperty(title, std::to_string(value)); }

/// Returns whether the value changed.
template <class T>
bool StoreAndReport(T& field, T value, std::string_view title) {
  if (std::exchange(field, value) == value) return false;
  Report(title, value);
  return true;
}

// The result lets the ad setters report a new `ad_total` only when one of its two parts has
// changed.
template <class T>
bool StoreCount(T& field, T value, std::string_view title) {
  return value > 0 && StoreAndReport(field, value, title);
}

}  // namespace

// Titles reach analytics in lower case: "total_timePlay" is sent as "total_timeplay".
void UserDataBase::SetUserProperty(std::string_view title, const std::string& value) {
  FirebaseManager::SetUser(StringExtend::ToLower(title), value);
}

void UserDataBase::SetIsNew(bool value) {
  if (std::exchange(isNew_, value) != value) SetUserProperty("is_new", std::string(Log::Flag(value)));
}

// Going from 100 to 70 adds 30 to `spent`, reports that sum and the new total, and emits (30, 70).
// The signal comes last, so listeners already read the new total.
void UserDataBase::SetTotal(Wallet& wallet, int value, const std::string& title, Signal<int, int>& onChanged) {
  if (value == wallet.total) return;
  const bool spends = value < wallet.total;
  // The subtraction is done in double because two ints can lie further apart than an int can hold,
  // such as -2000000000 and 2000000000.
  const int change = SaturatingInt(std::abs(static_cast<double>(value) - wallet.total));
  int& sum = spends ? wallet.spent : wallet.earned;
  sum = SaturatingAdd(sum, change);
  Report(title + (spends ? "_spend" : "_earn"), sum);
  StoreAndReport(wallet.total, value, title);
  onChanged.Emit(change, value);
}

void UserDataBase::SetVersionInstall(int value) { StoreAndReport(versionInstall_, value, "version_install"); }
void UserDataBase::SetVersionCurrent(int value) { StoreAndReport(versionCurrent_, value, "version_current"); }

void UserDataBase::SetSession(int value) { StoreCount(session_, value, "session"); }
void UserDataBase::SetTotalPlay(std::int64_t value) { StoreCount(totalPlay_, value, "total_play"); }
void UserDataBase::SetTotalTimePlay(std::int64_t value) { StoreCount(totalTimePlay_, value, "total_timePlay"); }
void UserDataBase::SetAdBanner(std::int64_t value) { StoreCount(adBanner_, value, "ad_banner"); }

void UserDataBase::SetAdInterstitial(std::int64_t value) {
  if (StoreCount(adInterstitial_, value, "ad_interstitial")) Report("ad_total", adTotal());
}

void UserDataBase::SetAdRewarded(std::int64_t value) {
  if (StoreCount(adRewarded_, value, "ad_rewarded")) Report("ad_total", adTotal());
}

std::int64_t UserDataBase::adTotal() const { return SaturatingAdd(adInterstitial_, adRewarded_); }

// Null and empty both count as unset. The drawn group is not empty, so `SetAbTesting` stores it
// and the dereference below has a value.
const std::string& UserDataBase::abTesting() {
  if (abTesting_.value_or("").empty()) SetAbTesting(Random::Pick(kTestGroups));
  return *abTesting_;
}

void UserDataBase::SetAbTesting(const std::string& value) {
  if (value.empty() || !abTesting_.value_or("").empty()) return;
  SetUserProperty("ab_testing", value);
  abTesting_ = value;
}

// With 3 wins in 9 plays this gives 4 / 10 = 0.4, and with no plays yet 1 / 1 = 1. Only a play
// count of -1 makes the divisor 0.
float UserData::winRate() const {
  const double plays = static_cast<double>(totalPlay()) + 1;
  return plays == 0 ? 0 : static_cast<float>((totalWin + 1.0) / plays);
}

// Set the streaks before calling this. From 0.5, a win streak of 3 at 0.1 each leads to 0.8; a
// loss streak of 1 at -1 then leads to -0.2, which the other overload raises to 0.
void UserData::SetLevelPoint() {
  SetLevelPoint(levelPoint_ + winPoint() * static_cast<float>(winStreak_) +
                losePoint() * static_cast<float>(loseStreak_));
  Log::Info("Set Level Point: winStreak: {} loseStreak: {} levelPoint: {}", winStreak_, loseStreak_, levelPoint_);
}

// Only a positive value ends the other streak; setting 0 leaves it as it was.
void UserData::SetWinStreak(int value) {
  winStreak_ = value;
  if (value > 0) loseStreak_ = 0;
}

void UserData::SetLoseStreak(int value) {
  loseStreak_ = value;
  if (value > 0) winStreak_ = 0;
}

}  // namespace molarkit
