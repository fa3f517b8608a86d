/*
 * Checks how the player's profile is loaded, saved, versioned and changed, by running the manager
 * through simulated launches on real files. Launch quits the current run, which may save, and
 * starts the next one, which loads what was left on disk. Expectations after a second Launch
 * therefore test what was stored, and those before it test what is in memory.
 */
#include "game/data/data_manager.h"

#include <csignal>

#include <sys/resource.h>

#include "base/ads/ads_manager.h"
#include "base/game_state.h"
#include "engine/storage/preferences.h"
#include "support/services_test.h"

namespace molarkit {
namespace {

class DataManagerTest : public ServicesTest {
 protected:
  static DataManager& AddManager() { return Scene().AddChild("DataManager").Add<DataManager>(); }

  /// Quits, and starts the given build.
  UserData& Launch(int bundleVersion = 1) {
    // The build number must be set before the step, because the step is what lets the manager load
    // and stamp the profile. Take the returned profile anew after each launch.
    Restart();
    AddManager().bundleVersion = bundleVersion;
    Step();
    return *DataManager::UserData();
  }

  static std::string SavePath() { return Files::InDataDir("com.molarkit.dentist.gd"); }
};

TEST_F(DataManagerTest, StampsTheProfileAcrossLaunchesAndUpdates) {
  const struct {
    int build;
    bool isFirstTime, isNew;
  } launches[] = {{1, true, true}, {1, false, true}, {2, false, false}, {2, false, false}};
  for (const auto& launch : launches) {
    const UserData& profile = Launch(launch.build);
    EXPECT_EQ(profile.isFirstTime, launch.isFirstTime);
    EXPECT_EQ(profile.isNew(), launch.isNew);
    EXPECT_EQ(profile.versionCurrent(), launch.build);
  }
}

TEST_F(DataManagerTest, SavesOnPauseAndQuitAsItsSwitchesSay) {
  Launch().nitro = 1;
  EXPECT_EQ(Launch().nitro, 1);

  // With saving on quit switched off, the pause stores 2 and the later 3 is lost.
  DataManager::instance->saveOnQuit = false;
  DataManager::UserData()->nitro = 2;
  engine_->SetPaused(true);
  DataManager::UserData()->nitro = 3;
  EXPECT_EQ(Launch().nitro, 2);
}

TEST_F(DataManagerTest, LoadsOnceButAnnouncesEveryRun) {
  int announced = 0;
  DataManager::OnLoaded.Connect(*this, [&] { ++announced; });
  Launch().nitro = 5;
  // The 5 exists only in memory here, so a second read of the file would lose it. The repeated
  // load must announce itself and leave the data alone.
  RunToEnd(DataManager::DOLoad());
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(DataManager::UserData()->nitro, 5);
}

TEST_F(DataManagerTest, WritesNothingBeforeTheLoad) {
  DataManager::Save();
  AddManager();
  // The manager exists but has not had a step, so it has not loaded. Saving now would put empty
  // data over a player's file.
  DataManager::Save();
  EXPECT_EQ(TimesLogged("DataManager NULL"), 1);
  EXPECT_EQ(TimesLogged("DataManager IsLoaded: False"), 1);
  EXPECT_FALSE(Files::Exists(SavePath()));
}

TEST_F(DataManagerTest, KeepsAnUnusableSaveAsideAndStartsAfresh) {
  NrbfGraph stranger;
  // A well-formed stream with a foreign class, so it gets past the parser, unlike the plain
  // rubbish.
  stranger.Add({"Other", "Lib"});
  for (const std::string& bytes : {std::string("rubbish"), WriteNrbf(stranger)}) {
    // Ends the previous run first, so that its save on quit cannot overwrite the file planted
    // next.
    Restart();
    Files::WriteAtomically(SavePath(), bytes);
    EXPECT_TRUE(Launch().isFirstTime);
    DataManager::Save();
    EXPECT_EQ(Files::Read(SavePath() + ".bad"), bytes);
  }
}

TEST_F(DataManagerTest, ASaveThatFailsHalfWayLeavesThePreviousFile) {
  UserData& profile = Launch();
  DataManager::Save();
  const std::string before = Files::Read(SavePath()).value();

  profile.nitro = 9;
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Two hundred bytes less than the last save makes the write fail near its end. The save must be
  // longer than that, or the unsigned subtraction wraps. The hard limit stays, so the usual one
  // can be restored.
  const rlimit fullDisk{before.size() - 200, usual.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write return an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  DataManager::Save();
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(TimesLogged("[FileData] cannot write"), 1);
  EXPECT_EQ(Files::Read(SavePath()), before);
  // The failed save did not drop the change from memory, so quitting stores it once the limit is
  // lifted.
  EXPECT_EQ(Launch().nitro, 9);
}

TEST_F(DataManagerTest, ForcesAnUpdateOnlyToAGreaterVersion) {
  EXPECT_FALSE(DataManager::IsForceUpdate());
  Launch();
  // A version needs two to four non-negative numbers that fit an int: "999" has too few parts and
  // "999.0.0.0.0" too many. Text that does not parse never forces an update.
  const std::pair<const char*, bool> cases[] = {{"0.0.0", false}, {"999.0", true},         {"999", false},
                                                {"soon", false},  {"999.-1", false},       {"999.0.0.0.0", false},
                                                {"999.", false},  {"99999999999.0", false}};
  for (const auto& [version, forced] : cases) {
    DataManager::GameConfig()->forceVersion = version;
    EXPECT_EQ(DataManager::IsForceUpdate(), forced) << version;
  }

  // A null version is an empty one.
  DataManager::GameConfig()->forceVersion = std::nullopt;
  // Taken as a base, since the malformed versions above were logged too.
  const int failures = TimesLogged("is not a version");
  EXPECT_FALSE(DataManager::IsForceUpdate());
  EXPECT_EQ(TimesLogged("is not a version"), failures + 1);
  // With updates switched off the version is not even parsed, so the count stays put.
  DataManager::GameConfig()->inAppUpdate = false;
  EXPECT_FALSE(DataManager::IsForceUpdate());
  EXPECT_EQ(TimesLogged("is not a version"), failures + 1);
}

TEST_F(DataManagerTest, IsInReviewWhileTheConfigKnowsOnlyOlderBuilds) {
  Launch(7);
  DataManager::GameConfig()->bundleVersion = 7;
  EXPECT_FALSE(DataManager::InReview());
  DataManager::GameConfig()->bundleVersion = 6;
  EXPECT_TRUE(DataManager::InReview());
}

TEST_F(DataManagerTest, CountsPlaysWinsAndEndsOnceEvenWithASecondManager) {
  const UserData& profile = Launch();
  Scene().AddChild("GameStateManager").Add<GameStateManager>();
  // The second manager must not listen as well, or the totals below would double.
  AddManager();
  using enum GameState;
  for (const GameState state : {Ready, Play, Complete, Ready, Shop, Ready, GameOver}) {
    GameStateManager::SetCurrentState(state);
  }
  // Two plays match neither the three entries into Ready nor the single Play. Complete counts as a
  // win and an end, GameOver just as an end.
  EXPECT_EQ(profile.totalPlay(), 2);
  EXPECT_EQ(profile.totalWin, 1);
  EXPECT_EQ(profile.totalComplete, 2);
}

TEST_F(DataManagerTest, TheAdRewardGrowsToFiveTimesItsBase) {
  // The ads layer's stand-in records must not pay their own reward before the data is loaded.
  EXPECT_EQ(DataManager::SoftCurrencyByReward(), 500);
  EXPECT_EQ(AdsManager::SoftCurrencyByReward(), 500);
  UserData& profile = Launch();
  // The cap is 5 × 250 = 1250. Three ads fit 250 × 1.15 = 287.5, cut to 287. The largest count
  // checks that the growth does not overflow.
  const std::pair<std::int64_t, int> cases[] = {{0, 250}, {3, 287}, {1000, 1250}, {INT64_MAX, 1250}};
  for (const auto& [ads, reward] : cases) {
    profile.SetAdRewarded(ads);
    EXPECT_EQ(DataManager::SoftCurrencyByReward(), reward) << ads;
    EXPECT_EQ(AdsManager::SoftCurrencyByReward(), reward) << ads;
  }
}

TEST_F(DataManagerTest, DevelopersGrantCurrencyAndResetEverything) {
  Launch();
  // The grants must reach the disk by themselves, since quitting no longer saves.
  DataManager::instance->saveOnQuit = false;
  DataManager::UnlockAll();
  DataManager::AddCurrency(2);
  EXPECT_EQ(Launch().totalSoftCurrency(), 100'200);
  EXPECT_EQ(DataManager::UserData()->totalHardCurrency(), 1002);

  Preferences::SetInt("StarAmount", 3);
  DataManager::ResetData();
  EXPECT_FALSE(Files::Exists(SavePath()));
  EXPECT_FALSE(Preferences::Has("StarAmount"));
}

}  // namespace
}  // namespace molarkit
