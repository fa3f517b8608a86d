/*
 * Sends events and user properties through FirebaseManager and compares what the local analytics
 * service recorded. Names and texts are normalised on the way, so the expected values differ from
 * those passed in. Records are compared as dumped JSON, which also fixes the order and the kind of
 * the parameters. StartAnalytics comes before the calls whose events should go out, except where
 * the guards themselves are tested.
 */
#include "services/firebase_manager.h"

#include "engine/core/random.h"
#include "game/data/data_manager.h"
#include "game/data/debug_mode.h"
#include "platform/services.h"
#include "support/services_test.h"

namespace molarkit {
namespace {

using testing::ElementsAre;
using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EventNamesBecomeIdsOfAtMost32Characters) {
  StartAnalytics();
  std::string vietnamese;
  for (int i = 0; i < 45; ++i) vietnamese += "ă";
  for (const std::string& name : {std::string("iau_check_DeveloperTriggeredUpdateInProgress"),
                                  std::string("Rate It-Now"), std::string(), "X" + vietnamese}) {
    FirebaseManager::LogEvent(name);
  }
  // The limit counts characters, not bytes: "ă" takes two bytes in UTF-8, so x and 31 of them make
  // 32 characters and 1 + 62 bytes. The empty name sends nothing.
  EXPECT_THAT(SentEvents(),
              ElementsAre("iau_check_developertriggeredupda", "rate_it_now", "x" + vietnamese.substr(0, 62)));
}

TEST_F(AnalyticsTest, ParametersAreSentByTheirKind) {
  StartAnalytics();
  FirebaseManager::LogEvent("e", {{"floor ", 3},
                                  {"big", 5'000'000'000},
                                  {"half", 0.5f},
                                  {"flag", true},
                                  {"who", LevelId::BrownBear},
                                  {"text", "Hello World-1"},
                                  {std::string(41, 'K'), std::string(50, 'V')}});
  // A name of 41 characters is cut to 37 and three dots, 40 in all, while a value is cut to 40
  // without dots. The flag goes out as text, and the enum keeps its capitals where plain text is
  // lowered.
  EXPECT_EQ(SentRecords().at(0).dump(),
            R"({"event":"e","params":{"floor_":3,"big":5000000000,"half":0.5,"flag":"True","who":"BrownBear",)"
            R"("text":"hello_world_1",")" +
                std::string(37, 'k') + R"(...":")" + std::string(40, 'v') + R"("}})");
}

TEST_F(AnalyticsTest, LevelAndCurrencyEventsHaveTheirOwnParameters) {
  StartAnalytics();
  FirebaseManager::LogLevelEnd(12, "Lion");
  FirebaseManager::LogLevelUp(1, "A b", "Cat2", "Easy", 4);
  // Unlike the other calls, this one keeps the capital of the level and sends the time as text.
  FirebaseManager::LogTime(LevelId::Lion, 250);
  FirebaseManager::LogSpendVirtualCurrency(5, "Gold", CurrencyType::VIP, "Red Hat", 2);
  std::vector<std::string> sent;
  for (const Json& record : SentRecords()) sent.push_back(record["params"].dump());
  EXPECT_THAT(
      sent, ElementsAre(
                R"({"level":12,"level_name":"lion"})",
                R"({"level":1,"level_name":"a_b","user_level":4,"character":"cat2","game_mode":"easy"})",
                R"({"level":"Lion","time":"250"})",
                R"({"value":5,"virtual_currency_name":"gold","currency_type":"vip","item_name":"red_hat","level":2})"));
}

TEST_F(AnalyticsTest, EachKindOfEventHasItsOwnGuard) {
  const auto logAll = [] {
    FirebaseManager::LogEvent("named");
    FirebaseManager::LogLevelEnd(1, "Bunny");
    FirebaseManager::LogTime(LevelId::Bunny, 1);
  };
  logAll();
  Scene().AddChild("FirebaseManager").Add<FirebaseManager>();
  logAll();
  EXPECT_EQ(TimesLogged("Firebase NULL"), 2);
  EXPECT_EQ(TimesLogged("Firebase AnalyticStatus: Initialing named"), 1);
  StartAnalytics();
  DebugMode::SetIsOn(true);
  logAll();
  // The three rounds run without a manager, with one not yet started, and started in debug mode.
  // The time goes out in all three, the level's end just in the last, and the named event in none.
  EXPECT_THAT(SentEvents(), ElementsAre("level_time", "level_time", "level_end", "level_time"));
}

TEST_F(AnalyticsTest, AFailureOfTheServiceNeverReachesTheCaller) {
  struct Broken : platform::LocalAnalytics {
    void SetUserProperty(const std::string&, const std::string&) override { throw platform::ServiceError("down"); }
  };
  // Installed before the start, so that the manager works with the broken service.
  platform::Install<platform::Analytics, Broken>();
  StartAnalytics();
  FirebaseManager::SetUser("title", "value");
  // A parameter without a name keeps the whole event from being sent.
  FirebaseManager::LogEvent("e", {{"", 1}});
  EXPECT_EQ(TimesLogged("Firebase SetUser: down"), 1);
  EXPECT_THAT(SentRecords(), testing::IsEmpty());
}

TEST_F(AnalyticsTest, TheUserIdIsTheSameOnEveryLaunch) {
  for (int launch = 0; launch < 2; ++launch) {
    Restart();
    // Each launch gets another seed, so an id drawn anew would differ. Equal ids mean that the
    // first one was saved and read back.
    Random::Seed(launch);
    Scene().AddChild("DataManager").Add<DataManager>();
    StartAnalytics();
    FirebaseManager::SetUserId();
  }
  const auto records = SentRecords();
  // Three records per launch, so 0 and 3 are the first of each.
  ASSERT_EQ(records.size(), 6u);
  EXPECT_EQ(records[0]["user_property"], "user_id");
  EXPECT_EQ(records[0], records[3]);
}

}  // namespace
}  // namespace molarkit
