#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ads/ad_types.h"

namespace molarkit {

using AdUnitIds = std::vector<std::string>;

/// The MAX ad-unit ids of one platform.
struct AdUnitIdBase {
  std::string bannerUnitId;
  std::string interUnitId;
  std::string rewaredUnitId;
  std::string appOpenUnitId;
  std::string mrecUnitId;
};

/// The AdMob ad-unit ids of one platform. Each list is tried in order.
struct AdUnitId {
  std::string appId;
  AdUnitIds bannerIds;
  AdUnitIds interIds;
  AdUnitIds rewardIds;
  AdUnitIds mrecIds;
  AdUnitIds appOpenIds;
  AdUnitIds interOpenIds;  ///< The start-up interstitial.
  AdUnitIds mrecOpenIds;   ///< The start-up MREC.
  AdUnitIds rewardInterIds;
  AdUnitIds mrecInterIds;  ///< The MREC in a full-screen panel.

  // The first id of each list; empty when it has none.
  std::string bannerId() const { return First(bannerIds); }
  std::string interId() const { return First(interIds); }
  std::string rewardId() const { return First(rewardIds); }
  std::string mrecId() const { return First(mrecIds); }
  std::string appOpenId() const { return First(appOpenIds); }
  std::string interOpenId() const { return First(interOpenIds); }
  std::string mrecOpenId() const { return First(mrecOpenIds); }
  std::string rewardInterId() const { return First(rewardInterIds); }
  std::string mrecInterId() const { return First(mrecInterIds); }

  static std::string First(const AdUnitIds& ids) { return ids.empty() ? std::string() : ids.front(); }
};

/// The one asset that configures the ads layer.
class AdsSettings {
 public:
  static constexpr const char* kAssetName = "AdsSettingsAsset";
  /// Null when the asset is missing.
  static AdsSettings* Instance();

  /// The networks in use, in the order of their initialisation. The first is the default network.
  std::vector<AdMediation> adsNetWork{AdMediation::IRON, AdMediation::ADMOB};

  std::string AppsFlyerDevKey;
  std::string AppleAppId;
  std::string urlPrivacyPolicyANDROID;
  std::string urlPrivacyPolicyIOS;

  AdMediation useBanner = AdMediation::IRON;
  /// `TopCenter` is the top edge, and anything else the bottom one.
  BannerPos bannerPosition = BannerPos::BottomCenter;
  /// A 320 x 50 banner instead of one as wide as the screen.
  bool fixBannerSmallSize = false;
  /// What banner areas give up to the banner, in canvas units.
  int customSafeBannerArea = 50;
  /// Anything but `MAX` means AdMob.
  AdMediation useMRec = AdMediation::ADMOB;

  /// Reload attempts of the ironSource adapter.
  int autoReLoadMax = 3;
  /// After so many interstitials per rewarded ad, an interstitial request becomes a rewarded one. 0 is off.
  float ratioInterPerReward = 5;

  bool showIRON = false;
  std::string ironAndroidAppKey;
  std::string ironIOSAppKey;

  std::string maxSdkKey;
  AdUnitIdBase MAX_Android;
  AdUnitIdBase MAX_iOS;

  /// Every AdMob load takes the published sample id of its format instead of the configured one.
  bool useAdmobTestAdUnitId = false;
  AdUnitId ADMOB_Android;
  AdUnitId ADMOB_iOS;

  /// `adsNetWork` as flags, for tools. Setting a supported combination rewrites the list.
  AdMediation flagsNetWork();
  void SetFlagsNetWork(AdMediation flags);

  bool Lists(AdMediation network) const;

  // Those of the platform that the game runs on.
  const AdUnitId& AdmobIds() const;
  const AdUnitIdBase& MaxIds() const;
  const std::string& PrivacyPolicyUrl() const;

  /// The id that an AdMob load of `type` asks for: `configured`, or the format's sample id with the test switch on.
  std::string AdmobIdFor(AdType type, const std::string& configured) const;
  /// How the log line of every AdMob load ends.
  std::string TestSwitchNote() const;

 private:
  AdMediation flagsNetWork_ = AdMediation::NONE;
};

/// A list of ad-unit ids and the place in it. Failures move on to the next id, and an ad that pays goes back.
struct AdUnitRotation {
  AdUnitIds ids;
  int index = 0;

  /// The id whose turn it is; nothing for an empty list.
  std::optional<std::string> Current();
};

/// One package of an ad SDK, as tools list it.
struct PackageInfo {
  std::string name;
  std::string displayName;
  std::string version;
  std::string dowloadUrl;
  bool isRequest = true;

  std::string FileName() const { return dowloadUrl.substr(dowloadUrl.rfind('/') + 1); }
};

struct PackageInfoSettings {
  std::vector<PackageInfo> packages;
};

}  // namespace molarkit
