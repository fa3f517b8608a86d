/*
 * Picks the ad-unit id of one native placement for the current platform, and keeps its click and
 * show counters in the preferences under keys joined from counter, placement and item names.
 */
#include "base/ads/admob_native_ui.h"

#include "engine/storage/preferences.h"
#include "platform/device.h"

namespace molarkit {

const AdUnitIds& AdmobNativeUI::adUnitIdList() const {
  return platform::IsApple() ? adUnitIdIPhoneList : adUnitIdAndroidList;
}

std::string AdmobNativeUI::adUnitId() {
  if (isTest) return "ca-app-pub-3940256099942544/2247696110";
  // A non-empty id is kept for good, so later edits to the lists go unnoticed. An empty result is
  // looked up again on the next call.
  if (adUnitId_.empty()) adUnitId_ = AdUnitId::First(adUnitIdList());
  return adUnitId_;
}

float AdmobNativeUI::totalClick() const { return Preferences::GetFloat(Key("totalClick_")); }

float AdmobNativeUI::totalShowSuccess() const { return Preferences::GetFloat(Key("totalShowSuccess_"), 0.001f); }

void AdmobNativeUI::Store(const char* counter, float value) {
  Preferences::SetFloat(Key(counter), value);
  Preferences::Flush();
}

}  // namespace molarkit
