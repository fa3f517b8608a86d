/*
 * Checks how the ad settings turn flags into networks and pick ids by platform, and how a native
 * placement works out its click rate.
 */
#include "base/ads/admob_native_ui.h"
#include "support/ads_test.h"

namespace molarkit {
namespace {

using enum AdMediation;
using AdsSettingsTest = AdsTest;

// The conversion does not always go both ways: a list of IRON alone reads back as NONE.
TEST_F(AdsSettingsTest, TheNetworkFlagsAndTheListFollowEachOther) {
  AdsSettings settings;
  EXPECT_EQ(settings.flagsNetWork(), AdMediation{5});
  settings.SetFlagsNetWork(AdMediation{6});
  EXPECT_THAT(settings.adsNetWork, testing::ElementsAre(MAX, ADMOB));
  settings.SetFlagsNetWork(IRON);
  settings.SetFlagsNetWork(AdMediation{3});
  EXPECT_EQ(TimesLogged("NOT SUPPORT"), 1);
  EXPECT_THAT(settings.adsNetWork, testing::ElementsAre(IRON));
  EXPECT_EQ(settings.flagsNetWork(), NONE);
}

TEST_F(AdsSettingsTest, AMacTakesApplesIdsButOnlySomeOfTheIPhonesSamples) {
  Relaunch(R"({"device": {"platform": "Mac"}})");
  // Compares addresses, so it must be the same set and not an equal copy.
  EXPECT_EQ(&Settings().AdmobIds(), &Settings().ADMOB_iOS);
  EXPECT_EQ(Settings().AdmobIdFor(AdType::Inter, "own"), "ca-app-pub-3940256099942544/4411468910");
  EXPECT_EQ(Settings().AdmobIdFor(AdType::Reward, "own"), "ca-app-pub-3940256099942544/5224354917");
}

// One click in 4 shows gives 0.25, also after Relaunch. With no shows the rate is 0.
TEST_F(AdsSettingsTest, ANativePlacementsClickRateIsSavedAndNeverDividesByZero) {
  AdmobNativeUI native;
  EXPECT_EQ(native.clickRate(), 0);
  native.SetTotalClick(1);
  native.SetTotalShowSuccess(4);
  Relaunch();
  EXPECT_EQ(native.clickRate(), 0.25f);
}

}  // namespace
}  // namespace molarkit
