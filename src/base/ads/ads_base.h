#pragma once

#include <optional>
#include <string>

#include "base/ads/ad_types.h"
#include "engine/scene/component.h"

namespace molarkit {

/// What every network's adapter answers to.
class IAdsBase {
 public:
  /// A load of that full-screen format succeeded.
  virtual void OnReady(AdType format) = 0;
  void RewardOnReady() { OnReady(AdType::Reward); }
  void InterOnReady() { OnReady(AdType::Inter); }

  virtual void BannerInit() = 0;
  virtual void BannerLoad() = 0;
  virtual void BannerShow() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerDestroy() = 0;

 protected:
  ~IAdsBase() = default;
};

/// Where one format of one network stands.
struct AdSlot {
  AdType type;
  std::string placementName = kDefaultAdName;
  std::string itemName = kDefaultAdName;
  AdEvent status = AdEvent::None;
  /// The caller of the show that is under way, until its last answer.
  AdCallback pending;
  std::string adUnitId;
  bool isInit = false;
  /// The n-th reload after a failed load comes n times this many seconds later.
  float reloadStep = 5;
  int reloadMax = 3;
  int reloadCount = 0;

  /// Uses up one reload: the seconds until it is due, or nothing when none is left.
  std::optional<float> TakeReload();
};

/// The base of the network adapters. It reports each change of status to the sink, answers the pending caller, resumes
/// the game on every way out of a full-screen ad, and reloads after failures with growing delays.
///
/// The full-screen formats share one implementation, which takes `AdType::Reward`, `Inter` or `RewardInter`.
class AdsBase : public Component, public IAdsBase {
 public:
  const AdMediation mediation;
  /// The start of the adapter's log lines.
  std::string TAG() const { return NameOf(mediation) + ' '; }

  /// Throws for a type that adapters keep no slot for.
  AdSlot& Slot(AdType type);
  /// Reports to the sink, unless the status is unchanged.
  void SetStatus(AdType type, AdEvent status);

  /// An ad is loaded and can show.
  virtual bool IsReady(AdType /*format*/) { return false; }
  /// Takes the network's ids, marks the format initialised and loads.
  virtual void InitFormat(AdType format) = 0;
  virtual void Load(AdType format) = 0;
  virtual void Show(AdType format, AdCallback onSuccess, std::string placementName, std::string itemName) = 0;

  virtual void OnLoadFailed(AdType format, const std::string& error);
  virtual void OnShowFailed(AdType format, const std::string& error);
  /// The reward was earned, or the interstitial's impression recorded.
  virtual void OnShowSuscess(AdType format);
  virtual void OnClose(AdType format, const Action& actionOnClose);

  // The same, format by format.
  AdEvent StatusReward() const { return reward_.status; }
  bool IsInitReward() const { return reward_.isInit; }
  bool RewardIsReady() { return IsReady(AdType::Reward); }
  void RewardInit() { InitFormat(AdType::Reward); }
  void RewardLoad() { Load(AdType::Reward); }
  void RewardOnLoadFailed(const std::string& error) { OnLoadFailed(AdType::Reward, error); }
  void RewardOnShowFailed(const std::string& error) { OnShowFailed(AdType::Reward, error); }
  void RewardOnShowSuscess() { OnShowSuscess(AdType::Reward); }
  void RewardOnClose(const Action& actionOnClose) { OnClose(AdType::Reward, actionOnClose); }
  void ShowVideoRewarded(const AdCallback& onSuccess, const std::string& placementName, const std::string& itemName) {
    Show(AdType::Reward, onSuccess, placementName, itemName);
  }

  AdEvent StatusInter() const { return inter_.status; }
  bool IsInitInter() const { return inter_.isInit; }
  bool InterIsReady() { return IsReady(AdType::Inter); }
  void InterInit() { InitFormat(AdType::Inter); }
  void InterLoad() { Load(AdType::Inter); }
  void InterOnLoadFailed(const std::string& error) { OnLoadFailed(AdType::Inter, error); }
  void InterOnShowFailed(const std::string& error) { OnShowFailed(AdType::Inter, error); }
  void InterOnShowSuscess() { OnShowSuscess(AdType::Inter); }
  void InterOnClose(const Action& actionOnClose) { OnClose(AdType::Inter, actionOnClose); }
  void ShowInterstitial(const AdCallback& onSuccess, const std::string& placementName, const std::string& itemName) {
    Show(AdType::Inter, onSuccess, placementName, itemName);
  }

  AdEvent StatusBanner() const { return banner_.status; }

 protected:
  explicit AdsBase(AdMediation network) : mediation(network) {}

  /// The first half of a show: tells the sink and the caller, and gives the game a moment to settle.
  Routine BeginShow(AdType format, AdCallback callback);
  Routine RewardShow(const AdCallback& callback) { return BeginShow(AdType::Reward, callback); }
  Routine InterShow(const AdCallback& callback) { return BeginShow(AdType::Inter, callback); }

  AdSlot reward_{AdType::Reward};
  AdSlot inter_{AdType::Inter};
  AdSlot rewardInter_{
      .type = AdType::RewardInter, .placementName = "DefaultRewardedVideo", .itemName = "Default", .reloadStep = 15};
  AdSlot banner_{AdType::Banner};
};

}  // namespace molarkit
