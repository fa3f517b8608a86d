#pragma once

#include "base/ads/ads_settings.h"
#include "engine/scene/component.h"

namespace molarkit {

/// The ids and the saved counters of one native-ad placement. The game loads no native ads.
class AdmobNativeUI final : public Component {
 public:
  AdUnitIds adUnitIdAndroidList;
  AdUnitIds adUnitIdIPhoneList;
  std::string placementName = kDefaultAdName;
  std::string itemName = kDefaultAdName;
  bool isTest = false;

  const AdUnitIds& adUnitIdList() const;
  /// The sample id while `isTest`, and otherwise the first of the platform's list.
  std::string adUnitId();

  float totalClick() const;
  /// Never quite 0, so that the click rate is always a number.
  float totalShowSuccess() const;
  void SetTotalClick(float value) { Store("totalClick_", value); }
  void SetTotalShowSuccess(float value) { Store("totalShowSuccess_", value); }
  float clickRate() const { return totalClick() / totalShowSuccess(); }

 private:
  std::string Key(const char* counter) const { return counter + placementName + '_' + itemName; }
  void Store(const char* counter, float value);

  std::string adUnitId_;
};

}  // namespace molarkit
