/*
 * Starts the whole game and follows it from the splash to the clinic under good, bad, late and
 * missing answers from the consent, ad, update and network services. A test sets the answers,
 * calls Boot(), taps what the player would tap and ends with FinishBoot(), after which
 * ExpectHandedOver() checks the state that a completed start must reach. Relaunch() stands for the
 * next start of the app: stored preferences live on through it, and so do the counts of sent
 * events, which is why some tests compare counts from before and after.
 */
#include "base/ads/admob_interstitial.h"
#include "base/ads/ads_toast.h"
#include "base/ads/ump.h"
#include "content/game.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"
#include "services/att_helper.h"
#include "services/in_app_update.h"
#include "support/ads_test.h"

namespace molarkit {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class BootTest : public AdsTest {
 protected:
  void BootToYearScreen() {
    Boot();
    ASSERT_TRUE(PlayUntil([] { return Shown("YearScreen") != nullptr; }));
    Step(2);
  }

  // Lets 2 s pass first, so that anything still closing is gone. The splash and its ad views must
  // have disappeared, while the services it brought up must outlive it and the game must be
  // neither paused nor left in another scene.
  void ExpectHandedOver() {
    Play(2);
    EXPECT_FALSE(AdsSplash::IsShowing());
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Scenes::ActiveIndex(), 3);
    EXPECT_FALSE(Scenes::Root().GetBelow<AdsSplash>());
    EXPECT_FALSE(Shown("NoticeCard"));
    EXPECT_FALSE(Shown("AdMrec"));
    EXPECT_TRUE(UMP::instance && ATTHelper::instance && AdsToast::instance && InAppUpdate::instance);
  }

  // Taken from the game's own clock, so the ages hold in whichever year the tests run; tm_year
  // counts from 1900.
  static int ThisYear() { return Time::Local(Time::Wall()).tm_year + 1900; }
  // Usable only while the splash is still in the scene tree.
  static AdsSplash& Splash() { return *Ref(Scenes::Root().GetBelow<AdsSplash>()); }
};

TEST_F(BootTest, AFirstLaunchNeedsOnlyTheAdClosedAndAsksAgainNextTime) {
  BootToYearScreen();
  EXPECT_EQ(Audio::MasterVolume(), 0);
  EXPECT_EQ(AdsToast::instance->message->Text(), "When were you born!?");
  // The screen closes by itself after about 10 s, so 6 s of waiting leave the 4 s in the message.
  Play(6);
  EXPECT_EQ(AdsToast::instance->message->Text(), "Auto close and show later in 4s");

  ASSERT_TRUE(PlayUntil([] { return Shown("AdClose") != nullptr; }));
  // The game stands still behind the ad, and the splash stays until the ad has been closed.
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(AdsSplash::IsShowing());
  ASSERT_TRUE(FinishBoot());
  ExpectHandedOver();
  EXPECT_EQ(FrameOf("AdBanner"), (Rect{{0, 0}, {1280, 60}}));
  EXPECT_THAT(SentEvents(), IsSupersetOf({"ump_can_request_true", "ad_manganger_init", "load_scene_game",
                                          "year_confirm_auto_close", "ad_appopen_showsuccess", "ad_success_01"}));

  Relaunch();
  BootToYearScreen();
  ASSERT_TRUE(FinishBoot());
  // The count covers both launches, so 1 means that the second launch showed no such ad.
  EXPECT_EQ(TimesSent("ad_appopen_showsuccess"), 1);
}

TEST_F(BootTest, OnceTheYearIsConfirmedLaterLaunchesGoStraightThrough) {
  BootToYearScreen();
  TapOn("YearPrevButton");
  // The confirm button is held back for a while after the year is changed and is still hidden at
  // 1.9 s; the tap after this needs it to appear.
  Play(1.9f);
  EXPECT_FALSE(Shown("YearConfirmButton"));
  TapOn("YearConfirmButton");
  ASSERT_TRUE(FinishBoot());
  ExpectHandedOver();
  // The year on offer is 16 years back, and one step back makes it 17.
  EXPECT_EQ(Preferences::GetInt("yearSelected"), ThisYear() - 17);
  EXPECT_TRUE(AdsSplash::consentIsOn());

  Relaunch();
  Boot();
  EXPECT_TRUE(PlayUntil([] { return !AdsSplash::IsShowing(); }, 2));
  // Still 1 after two launches: the second one did not ask.
  EXPECT_EQ(TimesSent("year_confirm_show"), 1);
}

TEST_F(BootTest, TheAgeGateRefusesTheVeryYoungAndOldAndOnlyConfirmsUpToFortyNine) {
  // The ages sit on both sides of the limits: 8 and 60 are refused, 9 and 59 accepted. The two
  // flags are independent, as 8 is refused but can be confirmed, and 59 is accepted but cannot.
  const struct {
    int age;
    bool accepted, confirmable;
  } cases[] = {{5, false, false}, {8, false, true},  {9, true, true},
               {49, true, true},  {59, true, false}, {60, false, false}};
  for (const auto& [age, accepted, confirmable] : cases) {
    SCOPED_TRACE(age);
    Relaunch();
    BootToYearScreen();
    Splash().SetYearSelected(ThisYear() - age);
    // A refused year leaves the default of 16 years back in place.
    EXPECT_EQ(Splash().yearSelected(), ThisYear() - (accepted ? age : 16));
    // An accepted year shortens the wait from about 10 s to about 5 s. The button is checked 0.2 s
    // before that moment and the closing 0.2 s after it.
    Play(accepted ? 4.8f : 9.8f);
    EXPECT_EQ(Shown("YearConfirmButton") != nullptr, confirmable);
    Play(0.4f);
    EXPECT_FALSE(Shown("YearScreen"));
  }
}

TEST_F(BootTest, TheMrecCoversNoneOfTheYearScreenOnAnyShapeOfScreen) {
  // The shapes are 4:3, 16:9 and 21:9, set before the start so that the layout is made for them.
  for (const Vec2i size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(2520, 1080)}) {
    Relaunch();
    Screen::Resize(size);
    Settings().urlPrivacyPolicyANDROID = "https://example.org/privacy";
    BootToYearScreen();
    const Rect mrec = FrameOf("AdMrec");
    EXPECT_LE(mrec.Max().x, size.x);
    for (const char* part : {"YearCard", "NoticeCard", "ConsentNotice"})
      EXPECT_FALSE(mrec.Overlaps(FrameOf(part))) << part;
    // The tap shows that the button can be reached beside the ad; one tap for each shape gives the
    // three log entries below.
    TapOn("PrivacyPolicyButton");
  }
  EXPECT_EQ(TimesLogged("OpenUrl: https://example.org/privacy"), 3);
}

TEST_F(BootTest, FailedStartUpAdsTryTheirIdsInTurnButATimeOutEndsTheTries) {
  Settings().useAdmobTestAdUnitId = false;
  Settings().ADMOB_Android.mrecOpenIds = {"m0", "m1", "m2"};
  Settings().ADMOB_Android.interOpenIds = {"i0", " i1 "};
  // A copy, put back after Relaunch() so that the second start works with the same ids.
  const AdsSettings settings = Settings();
  Backend().script = {{"ads.load.mrec", {.fails = true}}, {"ads.load.interstitial", {.fails = true}}};
  Boot();
  ASSERT_TRUE(FinishBoot());
  // Each ad gets three tries. The interstitial has only two ids, so its third try begins again
  // with i0; the blanks around i1 are trimmed.
  EXPECT_THAT(sdk_->ids, ElementsAre("m0", "m1", "m2", "i0", "i1", "i0"));

  Relaunch();
  Settings() = settings;
  // Both answers take longer than the 17.2 s that an ad is given. The two waits run one after the
  // other, 34.4 s in all, so the splash must still be up at 34 s. A time-out does not lead to the
  // next id, hence one request for each ad.
  Backend().script = {{"ads.load.mrec", {.latency = 40}}, {"ads.load.interstitial", {.latency = 20}}};
  Boot();
  Play(34);
  EXPECT_TRUE(AdsSplash::IsShowing()) << "each ad has 17.2 s until an interstitial has been shown";
  ASSERT_TRUE(FinishBoot(3));
  EXPECT_THAT(sdk_->ids, ElementsAre("m0", "i0"));
  Play(10);  // Both answers come after the splash has gone.
  ExpectHandedOver();
}

TEST_F(BootTest, ItReachesTheClinicWhateverTheServicesSay) {
  // Each row gives the service settings, the buttons to tap in order, whether the year must be
  // asked for, and an event that proves the intended path was taken.
  const struct {
    const char* services;
    std::vector<const char*> taps;
    bool asksTheYear;
    const char* event;
  } cases[] = {
      {R"({"network": {"offline": true}})", {}, false, "ump_update_error_unknown"},
      {R"({"ads": {"noFill": true}})", {}, false, "ad_mrec_loadnotavaiable"},
      {R"({"ads": {"failShows": true}})", {}, true, "ad_appopen_showfailed"},
      {R"({"consent": {"required": true}})", {"ConsentDecline"}, true, "ump_status_obtained"},
      {R"({"device": {"platform": "IPhone"}})", {}, true, "ad_impression_ios"},
      {R"({"device": {"platform": "Android"}})", {}, true, "iau_check_updatenotavailable"},
      {R"({"device": {"platform": "Android"}, "store": {"updateVersionCode": 2}})",
       {"UpdateLaterButton"},
       true,
       "iau_click_later"},
      {R"({"device": {"platform": "Android"}, "store": {"updateVersionCode": 2}})",
       {"UpdateButton"},
       true,
       "iau_update_success"},
      {R"({"remoteConfig": {"bundleVersion": 0}})", {}, false, "active_scene_game"},
  };
  for (const auto& [services, taps, asksTheYear, event] : cases) {
    SCOPED_TRACE(services);
    Relaunch(services);
    // Earlier rows have sent events too, so each row looks only at what it adds.
    const int askedBefore = TimesSent("year_confirm_show");
    const int sentBefore = TimesSent(event);
    content::StartGame();
    for (const char* button : taps) TapOn(button);
    ASSERT_TRUE(FinishBoot());
    ExpectHandedOver();
    EXPECT_TRUE(CanTap("ShopButton"));
    EXPECT_EQ(TimesSent("year_confirm_show") > askedBefore, asksTheYear);
    EXPECT_GT(TimesSent(event), sentBefore);
  }
}

TEST_F(BootTest, AForcedUpdateCannotBePutOffAndCanBeTriedAgain) {
  Relaunch(R"({"device": {"platform": "Android"}, "store": {"updateVersionCode": 2},
               "remoteConfig": {"forceVersion": "99.0.0"}})");
  // The failed download must hold the start back: after 15 s the error is shown and scene 1 is
  // still not loaded. Clearing the script further down lets the second try succeed.
  Backend().script["store.download"].fails = true;
  Boot();
  TapOn("UpdateButton");
  EXPECT_FALSE(Shown("UpdateLaterButton"));
  Play(15);
  EXPECT_EQ(InAppUpdate::instance->updateStatus->Text(), "UPDATE REQUEST ERROR CODE: ErrorUpdateFailed");
  EXPECT_FALSE(Scenes::IsLoaded(1));

  Backend().script.clear();
  TapOn("UpdateButton");
  EXPECT_TRUE(FinishBoot());
}

TEST_F(BootTest, BootingAgainKeepsTheFirstServicesAndTheirOverlay) {
  Boot();
  ASSERT_TRUE(FinishBoot());
  Play(2);
  // Holds on to the first manager, so that the second start can be compared with it. The toast
  // must still be the one that belongs to this manager.
  const Ref ads = AdsManager::instance;
  Boot();
  EXPECT_EQ(AdsManager::instance, ads);
  EXPECT_EQ(AdsToast::instance, ads->adsToast);
  ASSERT_TRUE(FinishBoot());
  ExpectHandedOver();
}

TEST_F(BootTest, LateAndFailingAnswersNeverLeaveTheGamePausedMutedOrOnTheSplash) {
  const char* buttons[] = {"AdClose",      "YearPrevButton", "YearNextButton",   "YearConfirmButton",
                           "ConsentAgree", "UpdateButton",   "UpdateLaterButton"};
  for (int seed = 1; seed <= 25; ++seed) {
    SCOPED_TRACE(seed);
    // Each seed has to begin as a first launch. Consent is reset separately from the preferences,
    // or later seeds might not be asked for it again.
    Preferences::DeleteAll();
    Relaunch(R"({"network": {"faults": true}, "device": {"platform": "Android"}, "consent": {"required": true},
                 "store": {"updateVersionCode": 2}})");
    platform::Get<platform::Consent>().Reset();
    Random::Seed(seed);
    Boot();
    // At most 600 turns of 0.5 s, thus 300 s of play. A start that hangs ends the loop this way
    // and then fails the check for the splash below.
    for (int turn = 0; turn < 600 && AdsSplash::IsShowing(); ++turn) {
      Play(0.5f);
      // A drawn button that cannot be tapped just now is passed over, so some turns only let time
      // go by.
      if (const char* button = Random::Pick(buttons); CanTap(button)) TapOn(button);
    }
    // Leaves time for answers that arrive after the splash has gone, which must not pause or mute
    // the game again.
    Play(25);
    ExpectHandedOver();
  }
}

}  // namespace
}  // namespace molarkit
