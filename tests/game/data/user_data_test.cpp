/*
 * Drives the setters of one player profile and compares the user properties that reach analytics,
 * together with the getters and the change signal, with expected values. The fixture's constructor
 * starts analytics before a test body calls any setter, and Reports() turns the sent records into
 * name=value strings in sending order.
 */
#include "game/data/game_data.h"
#include "support/services_test.h"

namespace molarkit {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Pair;

class UserDataTest : public ServicesTest {
 protected:
  UserDataTest() { StartAnalytics(); }

  static std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    for (const Json& record : SentRecords()) {
      reports.push_back(record["user_property"].get<std::string>() + '=' + record["value"].get<std::string>());
    }
    return reports;
  }

  UserData profile_;
};

TEST_F(UserDataTest, CurrencyKeepsAndReportsWhatWasEarnedAndSpent) {
  std::vector<std::pair<int, int>> changes;
  UserData::OnSoftCurrencyChanged.Connect(*this, [&](int change, int total) { changes.emplace_back(change, total); });
  // The second 40 is no change, so neither the signal nor a report comes from it. Earnings add up
  // over time: 100, then 100 + (90 - 40) = 150, while the one fall gives a spend of 100 - 40 = 60.
  for (const int total : {100, 40, 40, 90}) profile_.SetTotalSoftCurrency(total);
  profile_.SetTotalHardCurrency(7);

  EXPECT_THAT(changes, ElementsAre(Pair(100, 100), Pair(60, 40), Pair(50, 90)));
  EXPECT_THAT(Reports(),
              ElementsAre("soft_currency_earn=100", "soft_currency=100", "soft_currency_spend=60", "soft_currency=40",
                          "soft_currency_earn=150", "soft_currency=90", "hard_currency_earn=7", "hard_currency=7"));
}

TEST_F(UserDataTest, CountersReportOnlyPositiveChanges) {
  profile_.SetAdRewarded(2);
  // Only the first 3 is a rise; the repeat, the 0 and the -1 send nothing. ad_total then stands at
  // 2 + 3 = 5.
  for (const int count : {3, 3, 0, -1}) profile_.SetAdInterstitial(count);
  profile_.SetTotalTimePlay(5);
  profile_.SetIsNew(true);
  EXPECT_THAT(Reports(), ElementsAre("ad_rewarded=2", "ad_total=2", "ad_interstitial=3", "ad_total=5",
                                     "total_timeplay=5", "is_new=True"));
}

TEST_F(UserDataTest, TheTestGroupIsDrawnOnce) {
  const std::string group = profile_.abTesting();
  // The getter has already drawn and reported a group, so this later value must be ignored and
  // send nothing.
  profile_.SetAbTesting("Z");
  EXPECT_THAT(group, AnyOf("A", "B", "C"));
  EXPECT_EQ(profile_.abTesting(), group);
  EXPECT_THAT(Reports(), ElementsAre("ab_testing=" + group));
}

TEST_F(UserDataTest, StreaksMoveTheRatingAndTheWinRateIsAFraction) {
  profile_.SetLoseStreak(4);
  profile_.SetWinStreak(2);
  profile_.SetWinPoint(-3);
  profile_.SetLevelPoint();
  EXPECT_FLOAT_EQ(profile_.levelPoint(), 0.7f);
  profile_.SetLoseStreak(1);
  profile_.SetLevelPoint();
  EXPECT_EQ(profile_.levelPoint(), 0);

  profile_.totalWin = 1;
  profile_.SetTotalPlay(3);
  // Whole-number division could not give 0.5, which has an exact float form and so allows a plain
  // comparison.
  EXPECT_EQ(profile_.winRate(), 0.5f);
}

TEST_F(UserDataTest, ALevelUpCarriesTheRestOfTheProgressOver) {
  LevelData& level = profile_.levelData;
  level.processStep = 50;
  level.process = 1150;
  level.LevelUp();
  // The two level-ups together use 1150 - 50 = 1100 of the progress, and what is left is kept
  // rather than reset to zero.
  level.LevelUp();
  EXPECT_EQ(level.level(), 2);
  EXPECT_EQ(level.process, 50);
  EXPECT_EQ(level.processComplete(), 1200);
}

}  // namespace
}  // namespace molarkit
