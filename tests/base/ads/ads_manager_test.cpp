/*
 * Plays the ad layer inside a running game and compares the events that reach a request's callback
 * with what the player did. Start boots the game past its start-up ads, a request passes Listener,
 * and Heard hands over the gathered events and empties the list, so an expectation covers just
 * what came since the last one. Settings, scripted answers and installed services that must affect
 * the first loads are set before Start, because loading begins during the boot. Loops that start
 * several games call Relaunch first in each round.
 */
#include "base/ads/admob_helper.h"
#include "base/ads/admob_interstitial.h"
#include "base/ads/admob_mrec_inter.h"
#include "base/ads/ads_toast.h"
#include "base/ads/banner_area.h"
#include "base/ads/iron_helper.h"
#include "base/ads/ump.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/ui/build.h"
#include "game/data/data_manager.h"
#include "platform/local/local_consent.h"
#include "support/ads_test.h"

namespace molarkit {
namespace {

using enum AdEvent;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// A game whose start-up ads are behind it.
class AdsManagerTest : public AdsTest {
 protected:
  void Start() {
    Preferences::SetInt("isShowBanner", 1);
    Preferences::SetInt("isShowInterstitial", 1);
    Boot();
    // A failed assertion in a helper leaves the helper alone, so after a failure here the test
    // body still goes on. The same holds for WatchAd.
    ASSERT_TRUE(FinishBoot(120));
    Play(2);
    heard_.clear();
  }

  // Turns the test ids off, so that the ids in the settings count. The set returned is Android's;
  // a test on another platform has to fill its own.
  static AdUnitId& UseOwnIds() {
    Settings().useAdmobTestAdUnitId = false;
    return Settings().ADMOB_Android;
  }

  // The callback holds this fixture by pointer, so it must not be called after the test has ended.
  // The type is overwritten by each event, so lastType_ belongs to the latest one.
  AdCallback Listener() {
    return [this](AdEvent event, AdType type) {
      heard_.push_back(event);
      lastType_ = type;
    };
  }

  // Forced by default, so that the level and the waiting time do not stand in the way. The test of
  // those rules passes false.
  void RequestInterstitial(bool forced = true) { AdsManager::ShowInterstitial(Listener(), "OnStart", "", forced); }
  void RequestReward() { AdsManager::ShowVideoReward(Listener(), "UnlockTheme", "Ocean"); }
  std::vector<AdEvent> Heard() { return std::exchange(heard_, {}); }

  // Waits for an ad to cover the screen, keeps it open for the given time and closes it. Time and
  // sound are checked after the wait, so a game that was resumed too early under the ad is caught
  // here too.
  void WatchAd(float seconds) {
    ASSERT_TRUE(PlayUntil(FullScreen::IsCovered));
    Play(seconds);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Audio::IsPaused());
    TapOn("AdClose");
    Play(0.2f);
    EXPECT_TRUE(IsRunning());
  }

  // No frame is stepped between the two calls, so the game sees the pause and the return back to
  // back.
  void ComeBackToTheApp() {
    engine_->SetPaused(true);
    engine_->SetPaused(false);
  }

  // The component sits on the root, above its content, so panel->GetNode() is the whole panel and
  // destroying it leaves nothing of it behind.
  Ref<AdmobMrecInter> AddMrecPanel() {
    Ref<AdmobMrecInter> panel;
    Scene().Spawn("Panel", [&](Node& root) {
      ui::MakeCanvas(root);
      Node& content = ui::AddBox(root, "Content");
      panel = root.Add<AdmobMrecInter>();
      panel->content = content.Add<CanvasGroup>();
      panel->timeEnableCloseStatus = ui::AddLabel(content, "Status", "", {}, Color());
      panel->closeButton = ui::AddButton(content, "PanelClose", "ui/buttons/close", ui::Centred({500, 0}));
    });
    return panel;
  }

  std::vector<AdEvent> heard_;
  // No test expects Native, so a value that was never set cannot pass for Inter or Reward.
  AdType lastType_ = AdType::Native;
};

// An ad closed after 4 seconds reports Show a second time and leaves the count at 0. One closed
// after 5.2 seconds reports ShowSuccess and raises the count to 1.
TEST_F(AdsManagerTest, ARewardIsGrantedOnlyForAnAdWatchedToItsEnd) {
  Start();
  RequestReward();
  WatchAd(4);
  EXPECT_THAT(Heard(), ElementsAre(Show, Show));
  EXPECT_EQ(AdsManager::UserData().adRewarded(), 0);

  RequestReward();
  WatchAd(5.2f);
  EXPECT_THAT(Heard(), ElementsAre(Show, ShowSuccess));
  EXPECT_EQ(DataManager::UserData()->adRewarded(), 1);
  EXPECT_EQ(AdsToast::instance->message->Text(), "Thanks for watching video...!");
  EXPECT_THAT(SentEvents(), IsSupersetOf({"ad_reward_showsuccess", "ad_success", "ad_success_01"}));
  EXPECT_EQ(TimesSent("ad_impression"), 0);

  // Two shapes of record count: one has the placement in lower case and the money under params,
  // the other keeps the placement's case and has the money as revenue. The record is taken by
  // value, so looking up its keys cannot alter what was sent.
  const auto paidAndAttributed = std::ranges::count_if(SentRecords(), [](Json record) {
    return (record["params"]["ad_format"] == "unlocktheme" && record["params"]["value"] == 0.0015) ||
           (record["params"]["ad_type"] == "UnlockTheme" && record["revenue"] == 0.0015);
  });
  EXPECT_EQ(paidAndAttributed, 4);
}

// After the first ad a request is refused at 29 seconds and served at 30. The next wait is 45
// seconds, refused at 44, and the one after it is no longer than that.
TEST_F(AdsManagerTest, UnforcedInterstitialsWaitForTheLevelAndThenEverLonger) {
  Start();
  AdsManager::GameConfig().SetAdShowFromLevel(1);
  RequestInterstitial(false);
  EXPECT_THAT(Heard(), ElementsAre(ShowNotTime));

  AdsManager::UserData().totalComplete = 1;
  for (const float wait : {30.0f, 45.0f, 45.0f}) {
    RequestInterstitial(false);
    WatchAd(0.1f);
    EXPECT_THAT(Heard(), ElementsAre(Show, ShowSuccess));
    Play(wait - 1);
    RequestInterstitial(false);
    EXPECT_THAT(Heard(), ElementsAre(ShowNotTime));
    Play(1);
  }

  // The last 45 seconds are over by now, and the request is forced, so the refusal can come from
  // neither the wait nor the level.
  AdsManager::GameConfig().bundleVersion = 0;
  RequestInterstitial(true);
  EXPECT_THAT(Heard(), ElementsAre(ShowNotTime)) << "in store review not even a forced one shows";
}

// The sixth request gets the rewarded ad. It is watched for 5.2 seconds, long enough to earn the
// reward, so the seventh is an interstitial again.
TEST_F(AdsManagerTest, AfterFiveInterstitialsARewardedAdTakesTheirPlaceUntilOneIsWatched) {
  Start();
  for (const int rewarded : {0, 0, 0, 0, 0, 1, 0}) {
    RequestInterstitial();
    WatchAd(5.2f);
    EXPECT_EQ(lastType_, rewarded ? AdType::Reward : AdType::Inter);
  }
}

TEST_F(AdsManagerTest, FailedLoadsMoveToTheNextIdAndBackOffThreeTimes) {
  UseOwnIds().rewardIds = {"a", "b"};
  Backend().script["ads.load.rewarded"].fails = true;
  std::vector<long> seconds;
  // Connected before Start, since the first load is requested at second 1, during the boot. The
  // type is ignored, so the exact list below also shows that no other format asked for a load.
  AdsManager::OnStateChanged().Connect(*this, [&](AdType, AdEvent event, const auto&, const auto&) {
    if (event == LoadRequest) seconds.push_back(std::lround(Time::Now()));
  });
  Start();
  Play(90);
  EXPECT_THAT(sdk_->ids, ElementsAre("a", "b", "a", "b"));
  // The gaps are 5, 10 and 15 seconds. The 90 seconds played go far beyond the last retry, which
  // shows that no fifth load follows.
  EXPECT_THAT(seconds, ElementsAre(1, 6, 16, 31));
}

TEST_F(AdsManagerTest, WithNothingLoadedTheRewardedInterstitialIsSetUpAndServesNextTime) {
  Backend().script = {{"ads.load.rewarded", {.fails = true}}, {"ads.load.interstitial", {.fails = true}}};
  Start();
  RequestInterstitial();
  // The first request is answered at once with a failure, but it also sets the fallback ad in
  // motion. One second later that ad is ready for the next request.
  EXPECT_THAT(Heard(), ElementsAre(LoadNotAvaiable));
  Play(1);
  RequestInterstitial();
  WatchAd(1);
  // This format reports a single event, without a Show before it: Close when it is left early,
  // ShowSuccess when it is watched long enough.
  EXPECT_THAT(Heard(), ElementsAre(Close));
  RequestReward();
  WatchAd(5.2f);
  EXPECT_THAT(Heard(), ElementsAre(ShowSuccess));
  EXPECT_EQ(lastType_, AdType::Reward);
  EXPECT_THAT(SentEvents(), IsSupersetOf({"ad_inter_admob_reward_inter", "ad_reward_iron_admob_reward_inte"}));
}

// The first request ends in ShowFailed, and the second goes on to the next network in the list.
// Relaunch keeps the first pair's failure out of the second pair's round.
TEST_F(AdsManagerTest, APlaceholderNetworkFailsOnceAndThenFallsBackToAdmob) {
  for (const auto& [network, event] : {std::pair(AdMediation::IRON, "ad_reward_iron_admob_reward"),
                                       std::pair(AdMediation::MAX, "ad_reward_max_admob_reward")}) {
    Relaunch();
    Settings().adsNetWork = {network, AdMediation::ADMOB};
    Start();
    RequestReward();
    EXPECT_THAT(Heard(), ElementsAre(ShowFailed));
    Play(1);
    RequestReward();
    WatchAd(5.2f);
    EXPECT_THAT(Heard(), ElementsAre(Show, ShowSuccess));
    EXPECT_EQ(TimesSent(event), 1);
  }
}

TEST_F(AdsManagerTest, AnUnservedRequestDoesNotBlockTheNext) {
  const std::pair<std::vector<AdMediation>, AdEvent> cases[] = {
      {{}, ShowNotAvailable}, {{AdMediation::IRON}, ShowFailed}, {{AdMediation::ADMOB}, ShowNotAvailable}};
  for (const auto& [networks, answer] : cases) {
    Relaunch();
    UseOwnIds();
    Settings().adsNetWork = networks;
    Start();
    // Three equal answers show that a failed request is no longer pending. A reward request made
    // while another is pending gets ShowNotTime instead, as AdsRequestedTogetherTakeTurns shows.
    for (int i = 0; i < 3; ++i) {
      RequestReward();
      Play(0.2f);
    }
    EXPECT_THAT(Heard(), ElementsAre(answer, answer, answer));
  }
}

TEST_F(AdsManagerTest, ALateAnswerNeitherResumesTheGameUnderAnAdNorSwallowsItsReward) {
  for (const bool fails : {true, false}) {
    Relaunch();
    Backend().script = {{"ads.load.rewarded", {.latency = 7, .fails = fails}},
                        {"ads.load.interstitial", {.latency = 7, .fails = true}}};
    Start();
    // From here on loads are answered without the 7 seconds, while those already under way still
    // have them to wait.
    Backend().script.clear();
    RequestReward();  // Finds nothing, and starts a second load that overtakes the first.
    Play(0.5f);
    RequestReward();
    // The first load's answer, a failure in one round and an ad in the other, has time to arrive
    // during these 6 seconds. It must neither restart the game nor take the ShowSuccess from the
    // ad on screen.
    WatchAd(6);
    EXPECT_THAT(Heard(), ElementsAre(ShowNotAvailable, Show, ShowSuccess));
  }
}

TEST_F(AdsManagerTest, AdsRequestedTogetherTakeTurns) {
  Start();
  RequestReward();
  RequestReward();
  RequestInterstitial();
  Play(6);
  // The second reward request is turned down with ShowNotTime. The interstitial is accepted,
  // reports its Show and waits. The reward's ShowSuccess comes while its ad is still open, before
  // the tap below.
  EXPECT_THAT(Heard(), ElementsAre(Show, ShowNotTime, Show, ShowSuccess));
  TapOn("AdClose");
  Play(0.2f);
  WatchAd(0.1f);
  EXPECT_THAT(Heard(), ElementsAre(ShowSuccess));
  EXPECT_EQ(lastType_, AdType::Inter);
}

TEST_F(AdsManagerTest, AnAppOpenAdComesOnceAndRestoresWhatTheGameStillWants) {
  Start();
  AdsManager::ShowMrec(BannerPos::BottomCenter, {0, 65});
  Play(1);
  // On a screen 1280 wide, a view of 300 starts at (1280 - 300) / 2 = 490. The height of 65 is the
  // offset, measured from the bottom.
  EXPECT_EQ(FrameOf("AdMrec"), (Rect{{490, 65}, {300, 250}}));

  for (const bool hidesMrec : {false, true}) {
    ComeBackToTheApp();
    Step(2);
    // This second return falls while the ad for the first is still being prepared, and must not
    // ask for another. With the one after the ad, three returns a round lead to a single request,
    // hence 2 at the end.
    ComeBackToTheApp();
    EXPECT_TRUE(Shown("LoadingPage"));
    EXPECT_FALSE(Shown("AdBanner") || Shown("AdMrec"));
    // The mrec is already out of sight because of the ad, so this call changes what is to be
    // restored and not what is seen.
    if (hidesMrec) AdsManager::HideMrec();
    WatchAd(0.1f);

    ComeBackToTheApp();  // Too soon for another.
    Play(10);
    EXPECT_TRUE(IsRunning() && Shown("AdBanner") && !Shown("NoticeCard"));
    EXPECT_EQ(Shown("AdMrec") == nullptr, hidesMrec);
  }
  EXPECT_EQ(TimesSent("ad_appopen_showrequest"), 2);
}

// The view is hidden at second 6 and its load answers at second 8, so the check at second 9 comes
// after the answer. Showing it again takes two frames instead of 8 seconds, because the loaded
// view was kept.
TEST_F(AdsManagerTest, AnMrecThatLoadsAfterItWasHiddenStaysHidden) {
  Start();
  Backend().script["ads.load.mrec"].latency = 8;
  AdsManager::ShowMrec(BannerPos::Center, {});
  Play(6);
  AdsManager::HideMrec();
  Play(3);
  EXPECT_FALSE(Shown("AdMrec"));
  AdsManager::ShowMrec(BannerPos::Center, {});
  Step(2);
  EXPECT_EQ(FrameOf("AdMrec").Centre(), Vec2(640, 360));
}

TEST_F(AdsManagerTest, TheBannerSwitchesItsIdAfterAClickAndAfterThreePaidImpressions) {
  Relaunch(R"({"device": {"platform": "IPhone"}})");
  UseOwnIds();
  Settings().ADMOB_iOS.bannerIds = {"a", "b"};
  Start();
  EXPECT_EQ(FrameOf("AdBanner"), (Rect{{0, 0}, {1280, 60}}));
  TapOn("AdBanner");
  Play(1 + 60 + 28);
  // The click moves from a to b. The next load comes between 89 and 91 seconds after it and wraps
  // round from the last id to the first.
  EXPECT_THAT(sdk_->ids, ElementsAre("a", "b"));
  Play(2);
  EXPECT_THAT(sdk_->ids, ElementsAre("a", "b", "a"));

  AdsManager::ShowBanner();  // Queues a placement.
  // Neither the placement still in the queue nor a second destroy with nothing left may bring the
  // banner back.
  AdsManager::DestroyBanner();
  AdsManager::DestroyBanner();
  Step(2);
  EXPECT_FALSE(Shown("AdBanner"));
}

TEST_F(AdsManagerTest, ABannerAreaGivesUpThePlaceholdersHeight) {
  Start();
  Scene().Spawn("UIManager", [](Node& root) {
    ui::MakeCanvas(root);
    ui::AddBox(root, "Placeholder", ui::Centred()).Add<AdsBannerObj>();
    ui::AddBox(root, "Area").Add<AdsBannerArea>();
  });
  Play(1);
  EXPECT_EQ(Settings().customSafeBannerArea, 132);
  // The area gives up 106 at the bottom and keeps the rest of the height: 106 + 614 = 720.
  EXPECT_EQ(FrameOf("Area"), (Rect{{0, 106}, {1280, 614}}));
}

TEST_F(AdsManagerTest, WithoutConsentNothingIsLoadedAndARequestAsksAgain) {
  struct Withheld : platform::LocalConsent {
    bool CanRequestAds() const override { return false; }
  };
  platform::Install<platform::Consent, Withheld>();
  Start();
  // The boot may have sent this event as well, so the request is judged by the difference.
  const int resets = TimesSent("ump_reset");
  RequestInterstitial();
  Play(1);
  EXPECT_THAT(Heard(), ElementsAre(LoadNotAvaiable));
  EXPECT_EQ(TimesSent("ump_reset"), resets + 1);
  EXPECT_FALSE(AdsManager::ADMOB()->isInit() || Shown("AdBanner"));
}

TEST_F(AdsManagerTest, TheAppKeyStaysOutOfTheLog) {
  Settings().adsNetWork = {AdMediation::IRON};
  Settings().useBanner = AdMediation::IRON;
  Settings().ironAndroidAppKey = "s3cret";
  Start();
  AdsManager::SetIsDebug(true);
  AdsManager::InitBanner();
  // This count shows that the line was written at all, with asterisks in it. Without it, the
  // absence of the key could just mean that nothing was logged.
  EXPECT_EQ(TimesLogged("IRON BannerLoad ****"), 1);
  EXPECT_EQ(TimesLogged("s3cret"), 0);
}

TEST_F(AdsManagerTest, TheMrecPanelPausesTheGameUntilItIsClosedAfterItsCountdown) {
  Start();
  const Ref panel = AddMrecPanel();
  panel->CheckToShow(Listener(), "panel", "default", 5);
  Play(1);
  // A failed interstitial load must not resume the game while the panel holds it paused. Two of
  // the 5 seconds have passed at the check, so 3 remain.
  AdsManager::ADMOB()->InterOnLoadFailed("No fill.");
  Play(1);
  EXPECT_EQ(panel->timeEnableCloseStatus->Text(), "3 seconds remaining");
  EXPECT_TRUE(Shown("AdMrec") && !Shown("PanelClose") && !IsRunning());
  TapOn("PanelClose");
  Play(0.3f);
  EXPECT_THAT(Heard(), ElementsAre(ShowSuccess));
  EXPECT_TRUE(IsRunning() && !Shown("AdMrec"));
}

// Both ads go away without being closed by the player: the first through DestroyAd, the second
// with its node. Whatever paused the game has to release it on these paths too.
TEST_F(AdsManagerTest, AnAdThatIsDestroyedOnScreenLetsTheGameGoOn) {
  Start();
  auto& inter = Scene().AddChild("Inter").Add<AdmobInterstitial>();
  inter.StartRoutine(inter.LoadAd({}, "", "", "", 5, true));
  Play(1);
  inter.StartRoutine(inter.ShowAd({}, "", "", 0));
  Play(1);
  ASSERT_FALSE(IsRunning());
  inter.DestroyAd();
  Step(3);
  EXPECT_TRUE(IsRunning());

  const Ref panel = AddMrecPanel();
  panel->CheckToShow({}, "panel", "default", 5);
  Play(1);
  ASSERT_FALSE(IsRunning());
  panel->GetNode().Destroy();
  Step(3);
  EXPECT_TRUE(IsRunning() && !Shown("AdMrec"));
}

TEST_F(AdsManagerTest, AShowThatThrowsHasFailed) {
  struct BrokenAd : platform::FullScreenAd {
    // It claims to be ready, so that the request gets as far as Show and fails there.
    bool CanShow() const override { return true; }
    void Show() override { throw platform::ServiceError("No activity."); }
    void Destroy() override { GetNode().Destroy(); }
  };
  struct BrokenSdk : platform::LocalAdsSdk {
    void Load(const Tracked& owner, platform::FullScreenFormat, const std::string&,
              std::function<void(platform::FullScreenLoad)> onDone) override {
      // The backend's verdict is ignored and an ad is handed over in either case. The request goes
      // through Answer with its owner, as a normal load would.
      Backend().Answer("ads.load", owner, [onDone](bool) {
        onDone({.ad = platform::OwnedAd<platform::FullScreenAd>(Scenes::Persistent().AddChild("Ad").Add<BrokenAd>())});
      });
    }
  };
  platform::Install<platform::AdsSdk, BrokenSdk>();
  Start();
  RequestReward();
  Play(1);
  EXPECT_THAT(Heard(), ElementsAre(Show, ShowFailed));
  EXPECT_TRUE(IsRunning());
}

// Counts the rewards twice, by what the close button showed and by what the callback received, and
// expects both to agree with the manager's total.
TEST_F(AdsManagerTest, UnderLateAndFailingAnswersRewardsMatchWhatWasWatched) {
  Start();
  Backend().faults = true;
  Settings().ratioInterPerReward = 0;
  int earned = 0;
  int granted = 0;
  const AdCallback grant = [&](AdEvent event, AdType type) {
    granted += event == ShowSuccess && type == AdType::Reward;
  };
  for (int turn = 0; turn < 300; ++turn) {
    const int deed = Random::Int(0, 4);
    if (deed == 0) AdsManager::ShowVideoReward(grant, "UnlockTheme");
    if (deed == 1) AdsManager::ShowInterstitial(grant, "InGame", "Back", true);
    if (deed == 2) ComeBackToTheApp();
    if (deed == 3) turn % 2 ? AdsManager::ShowMrec(BannerPos::Center, {}) : AdsManager::HideMrec();
    Play(Random::Real(0, 2));

    // Closing one ad can uncover another that waited its turn, so this goes on until the screen is
    // free.
    for (Step(3); FullScreen::IsCovered(); Step(3)) {
      Play(Random::Real(0, 6));
      ASSERT_EQ(Time::Scale(), 0) << turn;
      ASSERT_TRUE(PlayUntil([] { return Shown("AdClose") != nullptr; }));
      const Ref<Image> face = Shown("AdClose")->GetBelow<Image>();
      Press(FrameOf("AdClose").Centre());
      // Read between press and release, because the release closes the ad and takes the button
      // with it.
      earned += face->sprite->Name() == "confirm";
      Release();
    }
    ASSERT_TRUE(IsRunning()) << turn;
  }
  // Guards against a run in which hardly any reward was earned and the equalities below would
  // prove little.
  EXPECT_GT(earned, 3);
  EXPECT_EQ(AdsManager::TotalRewardSuccess(), earned);
  EXPECT_EQ(granted, earned);
}

}  // namespace
}  // namespace molarkit
