#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/level_data.h"
#include "engine/core/signal.h"

namespace molarkit {

/// Its texts, like every text of the save file, may be null.
class PlayerDataBase {
 public:
  std::optional<std::string> id = "";
  std::optional<std::string> name = "";
  std::optional<std::string> countryCode = "";
};

/// The saved counters that any game keeps of its player. Setters report a changed value to analytics as a user
/// property.
class UserDataBase : public PlayerDataBase {
 public:
  /// (changedValue, total). The change is positive for gains and for spending alike.
  static inline Signal<int, int> OnSoftCurrencyChanged;
  static inline Signal<int, int> OnHardCurrencyChanged;

  std::optional<std::string> user_id;
  std::optional<std::string> advertising_id;
  std::optional<std::string> appsflyer_id;
  std::optional<std::string> ironSource_id;

  /// True until the player updates the app for the first time.
  bool isNew() const { return isNew_; }
  void SetIsNew(bool value);

  int totalSoftCurrency() const { return soft_.total; }
  int totalHardCurrency() const { return hard_.total; }
  void SetTotalSoftCurrency(int value) { SetTotal(soft_, value, "soft_currency", OnSoftCurrencyChanged); }
  void SetTotalHardCurrency(int value) { SetTotal(hard_, value, "hard_currency", OnHardCurrencyChanged); }

  /// Build numbers.
  int versionInstall() const { return versionInstall_; }
  int versionCurrent() const { return versionCurrent_; }
  void SetVersionInstall(int value);
  void SetVersionCurrent(int value);

  int session() const { return session_; }
  std::int64_t totalPlay() const { return totalPlay_; }
  std::int64_t totalTimePlay() const { return totalTimePlay_; }
  std::int64_t adInterstitial() const { return adInterstitial_; }
  std::int64_t adRewarded() const { return adRewarded_; }
  std::int64_t adBanner() const { return adBanner_; }

  /// Every full-screen ad that the player has watched.
  std::int64_t adTotal() const;

  /// The counters' setters ignore a value that is not positive.
  void SetSession(int value);
  void SetTotalPlay(std::int64_t value);
  void SetTotalTimePlay(std::int64_t value);
  void SetAdInterstitial(std::int64_t value);
  void SetAdRewarded(std::int64_t value);
  void SetAdBanner(std::int64_t value);

  /// The player's test group. The first read draws "A", "B" or "C" unless one was set; it never changes afterwards.
  const std::string& abTesting();
  void SetAbTesting(const std::string& value);

  /// Never throws.
  static void SetUserProperty(std::string_view title, const std::string& value);

 private:
  friend struct SaveFormat;

  struct Wallet {
    int total = 0;
    int earned = 0;
    int spent = 0;
  };

  static void SetTotal(Wallet& wallet, int value, const std::string& title, Signal<int, int>& onChanged);

  bool isNew_ = false;
  Wallet soft_;
  Wallet hard_;
  int versionInstall_ = 0;
  int versionCurrent_ = 0;
  int session_ = 0;
  std::int64_t totalPlay_ = 0;
  std::int64_t totalTimePlay_ = 0;
  std::int64_t adInterstitial_ = 0;
  std::int64_t adRewarded_ = 0;
  std::int64_t adBanner_ = 0;
  std::optional<std::string> abTesting_;
};

/// The player's profile in the save file. The live one is `DataManager::UserData()`.
class UserData : public UserDataBase {
 public:
  UserData() { levelData.processScale = 2; }

  int totalWin = 0;
  /// Levels played to their end, won or lost.
  int totalComplete = 0;
  bool isFirstTime = true;
  LevelData levelData;
  float shield = 0;
  int nitro = 0;

  /// (wins + 1) / (plays + 1).
  float winRate() const;

  /// A rating of the player's skill, never negative.
  float levelPoint() const { return levelPoint_; }
  void SetLevelPoint(float value) { levelPoint_ = value > 0 ? value : 0; }

  /// Moves the rating by the current streaks.
  void SetLevelPoint();

  /// What each win of a streak adds to the rating: always positive.
  float winPoint() { return winPoint_ > 0 ? winPoint_ : winPoint_ = kWinPoint; }
  void SetWinPoint(float value) { winPoint_ = value; }

  /// What each loss of a streak adds to the rating: always negative.
  float losePoint() { return losePoint_ < 0 ? losePoint_ : losePoint_ = kLosePoint; }
  void SetLosePoint(float value) { losePoint_ = value; }

  /// A streak of one kind ends that of the other.
  int winStreak() const { return winStreak_; }
  int loseStreak() const { return loseStreak_; }
  void SetWinStreak(int value);
  void SetLoseStreak(int value);

 private:
  friend struct SaveFormat;

  static constexpr float kWinPoint = 0.1f;
  static constexpr float kLosePoint = -1;

  float levelPoint_ = 0.5f;
  float winPoint_ = kWinPoint;
  float losePoint_ = kLosePoint;
  int winStreak_ = 0;
  int loseStreak_ = 0;
};

}  // namespace molarkit
