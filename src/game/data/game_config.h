#pragma once

#include <optional>
#include <string>

#include "base/currency_type.h"

namespace molarkit {

/// The settings that the remote config can change. They are saved, so the last fetched values also hold offline.
///
/// A value with a valid range is read through a getter, which replaces a stored value outside it by a fallback. A text
/// may be null, as it may be in the save file.
class GameConfigBase {
 public:
  /// The newest build that has passed store review.
  int bundleVersion = 999'999'999;
  /// Older app versions must update.
  std::optional<std::string> forceVersion = "0.0.0";
  bool inAppUpdate = true;

  // The first run.
  bool FTUE_Play = true;
  std::optional<std::string> FTUE_Character = "Bunny";
  bool FTUE_CharacterSelect = false;
  std::optional<std::string> FTUE_Level = "";
  std::optional<std::string> FTUE_LevelVariant = "";
  int adShowInterFTUE = 1;
  int adShowBannerFTUE = 1;

  // Ad pacing; times are in seconds.
  float timePlayToShowAd = 15;
  float timePlayToShowAdReduce = 15;
  float timeToWaitOpenAd = 8.6f;
  float timePlayToShowOpenAd = 8.6f;
  bool adInterOnStart = true;
  bool adInterOnComplete = true;
  bool adUseNative = false;
  bool adUseInPlay = false;
  bool forceInterToReward = false;

  int reviceFree = 1;
  CurrencyType reviceType = CurrencyType::Level;

  int adShowFromLevel() { return NotNegative(adShowFromLevel_, 0); }
  int adUseNativeBannerSwitch() { return Positive(adUseNativeBannerSwitch_, 3); }
  int adUseNativeTimeReLoad() { return Positive(adUseNativeTimeReLoad_, 15); }
  int adUseNativeBannerHeight() { return Positive(adUseNativeBannerHeight_, 34); }
  int adUseBannerSwitch() { return Positive(adUseBannerSwitch_, 3); }
  int adUseBannerTimeReLoad() { return Positive(adUseBannerTimeReLoad_, 29); }
  int rewardLevel() { return Positive(rewardLevel_, 10); }
  int rewardByAd() { return Positive(rewardByAd_, 100); }
  float rewardLevelScale() { return Positive(rewardLevelScale_, 0.05f); }
  int reviceCountDown() { return NotNegative(reviceCountDown_, 5); }
  int reviceCountMax() { return NotNegative(reviceCountMax_, 0); }
  int reviceNoThankCountDown() { return NotNegative(reviceNoThankCountDown_, 2); }

  void SetAdShowFromLevel(int value) { adShowFromLevel_ = value; }
  void SetAdUseNativeBannerSwitch(int value) { adUseNativeBannerSwitch_ = value; }
  void SetAdUseNativeTimeReLoad(int value) { adUseNativeTimeReLoad_ = value; }
  void SetAdUseNativeBannerHeight(int value) { adUseNativeBannerHeight_ = value; }
  void SetAdUseBannerSwitch(int value) { adUseBannerSwitch_ = value; }
  void SetAdUseBannerTimeReLoad(int value) { adUseBannerTimeReLoad_ = value; }
  void SetReviceCountDown(int value) { reviceCountDown_ = value; }
  void SetReviceCountMax(int value) { reviceCountMax_ = value; }
  void SetReviceNoThankCountDown(int value) { reviceNoThankCountDown_ = value; }

  /// The three reward setters ignore a value that is not positive.
  void SetRewardLevel(int value) { StoreIfPositive(rewardLevel_, value); }
  void SetRewardByAd(int value) { StoreIfPositive(rewardByAd_, value); }
  void SetRewardLevelScale(float value) { StoreIfPositive(rewardLevelScale_, value); }

 private:
  friend struct SaveFormat;

  template <class T>
  static T Positive(T& stored, T fallback) {
    return stored > 0 ? stored : stored = fallback;
  }

  static int NotNegative(int& stored, int fallback) { return stored >= 0 ? stored : stored = fallback; }

  template <class T>
  static void StoreIfPositive(T& stored, T value) {
    if (value > 0) stored = value;
  }

  int adShowFromLevel_ = 0;
  int adUseNativeBannerSwitch_ = 3;
  int adUseNativeTimeReLoad_ = 15;
  int adUseNativeBannerHeight_ = 34;
  int adUseBannerSwitch_ = 3;
  int adUseBannerTimeReLoad_ = 0;
  int rewardLevel_ = 50;
  int rewardByAd_ = 250;
  float rewardLevelScale_ = 0.05f;
  int reviceCountDown_ = 5;
  int reviceCountMax_ = 3;
  int reviceNoThankCountDown_ = 2;
};

class GameConfig : public GameConfigBase {
 public:
  /// How many launches open with the MREC and the age gate.
  int AdShowMrecOpenFTUE = 1;
};

}  // namespace molarkit
