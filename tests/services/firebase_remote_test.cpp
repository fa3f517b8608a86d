#include "services/firebase_remote.h"

#include "game/data/data_manager.h"
#include "game/data/debug_mode.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_remote_config.h"
#include "platform/services.h"
#include "support/services_test.h"

namespace molarkit {
namespace {

using enum FirebaseStatus;
using platform::LocalBackend;
using testing::ElementsAre;

class RemoteConfigTest : public ServicesTest {
 protected:
  /// Quits without saving, and starts again with these values on the service.
  void Launch(const std::string& remoteValues = R"({"rewardLevel": 7})") {
    Files::WriteAtomically(Files::InDataDir("services.json"), R"({"remoteConfig": )" + remoteValues + "}");
    Restart();
    // With saving on quit turned off, a value that the next run finds must have been saved by the
    // fetch itself.
    Scene().AddChild("DataManager").Add<DataManager>().saveOnQuit = false;
    Scene().AddChild("FirebaseManager").Add<FirebaseManager>();
    Step();
  }

  void Boot() {
    RunToEnd(FirebaseRemote::Init());
    RunToEnd(FirebaseRemote::Get());
  }

  /// All that the caller of a fetch hears, late answers included.
  std::vector<FirebaseStatus> Outcomes() {
    std::vector<FirebaseStatus> outcomes;
    RunToEnd(FirebaseRemote::Init());
    RunToEnd(FirebaseManager::DoFetchRemoteData([&](FirebaseStatus outcome) { outcomes.push_back(outcome); }));
    // Outlasts the scripted latencies of 4 seconds, so a second answer that comes after a time-out
    // would be recorded too.
    Play(10);
    return outcomes;
  }

  static GameConfig& Config() { return *DataManager::GameConfig(); }
};

TEST_F(RemoteConfigTest, FetchedValuesAreAppliedSavedAndSentAsTheNextDefaults) {
  // Mixes usable and unusable values. " 2e1 " is read as 20 and "7" as 7, and a 0 is kept for
  // adShowMrecOpenFTUE. The -5, the 0 for rewardByAd, "1,5", "nan", "perhaps" and 1.5 are not
  // taken over, as the expected values below show.
  Launch(R"({"forceVersion": "2.0", "adInterOnStart": false, "timePlayToShowAd": " 2e1 ", "adShowMrecOpenFTUE": 0,
             "adUseBannerTimeReLoad": -5, "rewardByAd": 0, "rewardLevel": "7",
             "timeToWaitOpenAd": "1,5", "timePlayToShowOpenAd": "nan", "inAppUpdate": "perhaps", "bundleVersion": 1.5})");
  Boot();
  EXPECT_THAT(SentEvents(),
              ElementsAre("dofetchremotedata_checking", "dofetchremotedata_fetching", "dofetchremotedata_success"));
  EXPECT_EQ(TimesLogged(R"("forceVersion":"2.0")"), 1);

  // The service now offers nothing, so the values below can only come from the save.
  Launch("{}");
  Boot();
  const platform::RemoteDefaults expected{
      {"forceVersion", "2.0"},   {"adInterOnStart", false},     {"timePlayToShowAd", 20.0f},
      {"adShowMrecOpenFTUE", 0}, {"adUseBannerTimeReLoad", 29}, {"rewardByAd", 250},
      {"rewardLevel", 7},        {"timeToWaitOpenAd", 8.6f},    {"timePlayToShowOpenAd", 8.6f},
      {"inAppUpdate", true},     {"bundleVersion", 999'999'999}};
  EXPECT_THAT(FirebaseManager::DefaultRemoteConfig(), testing::IsSupersetOf(expected));
  EXPECT_EQ(FirebaseManager::DefaultRemoteConfig().size(), 27u);
  EXPECT_EQ(Config().rewardLevelScale(), 0.05f);
  // A key without a value gives back the caller's fallback, here 4, and logs the one "NOT FOUND"
  // line counted next.
  EXPECT_EQ(FirebaseManager::RemoteGetValueInt("unknown", 4), 4);
  EXPECT_EQ(TimesLogged("NOT FOUND"), 1);
}

TEST_F(RemoteConfigTest, EveryKeyReachesItsOwnValue) {
  Launch();
  RunToEnd(FirebaseRemote::Init());
  platform::RemoteDefaults changed = FirebaseManager::DefaultRemoteConfig();
  Json remote;
  // Gives each number its own value, 101, 102 and so on, and each text its own key, so that two
  // mixed-up keys show as a difference. A bool can only be flipped.
  for (int serial = 100; auto& entry : changed) {
    const auto change = [&]<class T>(T& value) {
      if constexpr (std::same_as<T, bool>) {
        value = !value;
      } else if constexpr (std::same_as<T, std::string>) {
        value = entry.first;
      } else {
        value = static_cast<T>(++serial);
      }
      remote[entry.first] = value;
    };
    std::visit(change, entry.second);
  }
  Launch(remote.dump());
  Boot();
  Launch();
  // Get is not called here, so the defaults show the saved values and not the rewardLevel of 7 now
  // on the service.
  RunToEnd(FirebaseRemote::Init());
  EXPECT_EQ(FirebaseManager::DefaultRemoteConfig(), changed);
}

TEST_F(RemoteConfigTest, FetchedValuesAreAppliedOnceEachAndInTheirOwnOrder) {
  struct Reading : platform::LocalRemoteConfig {
    /// Every read goes through here, once or more.
    std::string Text(const std::string& key) const override {
      // Repeated reads of one key in a row count as one: a, a, b is noted as a, b.
      if (read.empty() || read.back() != key) read.push_back(key);
      return LocalRemoteConfig::Text(key);
    }
    mutable std::vector<std::string> read;
  };
  Launch();
  // Must follow Launch, whose restart would put the ordinary local service back.
  const auto& service = platform::Install<platform::RemoteConfig, Reading>();
  Boot();
  const size_t keys = FirebaseManager::DefaultRemoteConfig().size();
  // Guards the iterator arithmetic below, which would otherwise start before the beginning of the
  // list.
  ASSERT_GE(service.read.size(), keys);
  // Values may also be read before they are applied, so only the last reads count, as many as
  // there are keys. With each key found once among them, they are exactly one pass over all keys.
  const std::vector<std::string> applied(service.read.end() - static_cast<std::ptrdiff_t>(keys), service.read.end());
  const auto at = [&](const std::string& key) { return std::ranges::find(applied, key) - applied.begin(); };
  for (const auto& [key, value] : FirebaseManager::DefaultRemoteConfig())
    EXPECT_EQ(std::ranges::count(applied, key), 1);
  EXPECT_EQ(applied.front(), "bundleVersion");
  EXPECT_LT(at("FTUE_LevelVariant"), at("FTUE_Character"));
  EXPECT_LT(at("rewardLevelScale"), at("rewardByAd"));
  EXPECT_EQ(applied.back(), "adShowMrecOpenFTUE");
}

TEST_F(RemoteConfigTest, ANullTextHasNoDefaultAndStaysNullUnlessTheServiceHasAText) {
  Launch(R"({"FTUE_Level": "remote"})");
  // Cleared before Init builds the defaults, which leaves 27 - 2 = 25 of them. FTUE_Level still
  // gets its text from the service, although it was sent no default.
  Config().FTUE_Character = Config().FTUE_Level = std::nullopt;
  Boot();
  EXPECT_EQ(FirebaseManager::DefaultRemoteConfig().size(), 25u);
  EXPECT_EQ(TimesLogged(R"("FTUE_Character":null,)"), 1);
  Launch("{}");
  EXPECT_EQ(Config().FTUE_Character, std::nullopt);
  EXPECT_EQ(Config().FTUE_Level, "remote");
}

TEST_F(RemoteConfigTest, TheCallerHearsOneOutcomeAndNothingIsActivatedAfterAFailure) {
  const struct {
    const char* request;
    LocalBackend::Behaviour behaviour;
    // The analytics status tells how far the start got: a failed dependency check leaves it at
    // Initialing, while the later requests fail with analytics already Initialized.
    FirebaseStatus analytics, outcome;
  } cases[] = {
      {"analytics.dependencies", {.fails = true}, Initialing, Faulted},
      {"analytics.dependencies", {.latency = 4}, Initialing, Faulted},
      {"remoteConfig.defaults", {.fails = true}, Initialized, Faulted},
      {"remoteConfig.defaults", {.latency = 4}, Initialized, Faulted},
      {"remoteConfig.fetch", {.fails = true}, Initialized, UnkownError},
      {"remoteConfig.fetch", {.latency = 4}, Initialized, TimeOut},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.request);
    Launch();
    LocalBackend::Get().script[each.request] = each.behaviour;
    EXPECT_THAT(Outcomes(), ElementsAre(each.outcome));
    EXPECT_EQ(FirebaseManager::AnalyticStatus(), each.analytics);
    // The service holds 7, so getting the fallback of 50 back shows that nothing was activated.
    EXPECT_EQ(FirebaseManager::RemoteGetValueInt("rewardLevel", 50), 50);
  }
}

TEST_F(RemoteConfigTest, OfflineChangesAndWritesNothing) {
  Launch();
  LocalBackend::Get().offline = true;
  Boot();
  EXPECT_THAT(SentEvents(), ElementsAre("dofetchremotedata_checking", "dofetchremotedata_nointernet"));
  EXPECT_EQ(Config().rewardLevel(), 50);
  // Neither quitting nor the failed fetch has written a save, and each test starts with an empty
  // data folder.
  EXPECT_FALSE(Files::Exists(FileData::PathOf(DataManager::SAVEFILE)));
}

TEST_F(RemoteConfigTest, AnActivationAfterTheTimeOutIsNotApplied) {
  Launch();
  LocalBackend::Get().script["remoteConfig.activate"] = {.latency = 4};
  Boot();
  // Goes past the activation's 4 seconds, so that its late answer has come before the checks.
  Play(5);
  EXPECT_EQ(FirebaseManager::RemoteStatus(), TimeOut);
  EXPECT_EQ(Config().rewardLevel(), 50);
}

TEST_F(RemoteConfigTest, TheServicesAnswerDecidesTheOutcomeAndDeveloperModeTheCacheAge) {
  using platform::FetchFailure, platform::FetchStatus;
  struct Scripted : platform::LocalRemoteConfig {
    void Fetch(std::chrono::hours cacheAge, const Tracked& owner, Action done) override {
      hours = cacheAge.count();
      LocalRemoteConfig::Fetch(cacheAge, owner, std::move(done));
    }
    // An empty answer stands for a service that throws when asked about its last fetch.
    platform::FetchInfo LastFetch() const override { return answer ? *answer : throw platform::ServiceError("down"); }

    std::optional<platform::FetchInfo> answer;
    // Stays -1 when no fetch is made, which matches neither expected cache age.
    long hours = -1;
  };
  const std::pair<std::optional<platform::FetchInfo>, FirebaseStatus> cases[] = {
      {{{FetchStatus::Failure, FetchFailure::Throttled}}, TimeOut},
      {{{FetchStatus::Failure, FetchFailure::Invalid}}, UnAvailable},
      {platform::FetchInfo{FetchStatus::Pending}, Pending},
      {std::nullopt, UnkownError}};
  // The mode flips before each use, so the first and third cases run as developer with a cache age
  // of 0 hours, the second and fourth without it and with 12.
  for (bool developer = false; const auto& [answer, outcome] : cases) {
    Launch();
    DebugMode::SetIsOn(developer = !developer);
    auto& service = platform::Install<platform::RemoteConfig, Scripted>();
    service.answer = answer;
    EXPECT_THAT(Outcomes(), ElementsAre(outcome));
    EXPECT_EQ(service.hours, developer ? 0 : 12);
  }
}

}  // namespace
}  // namespace molarkit
