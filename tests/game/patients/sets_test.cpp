/*
 * Checks which teeth the set levels choose for their problems, and that the instruments are aimed
 * at those same teeth. ExpectPicks() builds a level, seeds the random numbers, lets the level
 * start, reads the problems off the teeth with Has() and compares them with the names from
 * TargetsOf(). As the choice is random, it repeats this for 50 seeds and collects the names, which
 * tells a tooth that is barred from one that was merely not drawn.
 */
#include "game/patients/sets.h"

#include <set>

#include "engine/core/random.h"
#include "game/patients/problems.h"
#include "game/treatment/mouth/chipped_tooth.h"
#include "game/treatment/mouth/food_scrap.h"
#include "game/treatment/mouth/stuck_food.h"
#include "game/treatment/mouth/tooth_mark.h"
#include "support/level_test.h"

namespace molarkit {
namespace {

using Names = std::set<std::string>;

// One expected choice: at each seed exactly this number of teeth must have the problem.
struct Share {
  Problem problem;
  size_t teeth;
  /// The instruments that must be sent to exactly those teeth.
  std::vector<Ref<Item> SetLevel::*> instruments;
  /// The teeth that never get the problem. Every other tooth does, sooner or later.
  Names spared;
};

// Six of the problems show as an active mark on the tooth. Rot and Crack have no entry in the
// table and are read from the tooth's state; a problem added without an entry would be taken for
// Crack.
bool Has(const Tooth& tooth, Problem problem) {
  const std::map<Problem, Ref<Component>> marks{{Problem::Stain, tooth.buaRang},  {Problem::Plaque, tooth.mangBam},
                                                {Problem::Tartar, tooth.caoRang}, {Problem::Cavity, tooth.loSau},
                                                {Problem::Chip, tooth.rangMe},    {Problem::Scrap, tooth.thucAnThua}};
  if (marks.contains(problem)) return marks.at(problem)->GetNode().IsActive();
  return tooth.state == (problem == Problem::Rot ? ToothState::RangHong : ToothState::RangNut);
}

// An item may list whole teeth, marks below a tooth, or both. All are reduced to tooth names, and
// the set counts a tooth once even if it is listed twice.
Names TargetsOf(const Item& item) {
  Names names;
  for (const auto& tooth : item.toothTargets) names.insert(tooth->toothName);
  for (const auto& mark : item.hintObjectList) names.insert(mark->GetAbove<Tooth>()->toothName);
  return names;
}

class SetsTest : public LevelTest {
 protected:
  void ExpectPicks(const std::string& set, const std::vector<Share>& shares) {
    constexpr int kSeeds = 50;
    std::map<Problem, Names> everPicked;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE(seed);
      Create(set);
      // Seeded after the level is created and before it plays, so that the choice made at its
      // start repeats for a given seed.
      Random::Seed(seed);
      Play(0.3f);
      Names taken;
      for (const Share& share : shares) {
        Names picked;
        for (const auto& tooth : Level().player->GetTeeth()) {
          if (!Has(*tooth, share.problem)) continue;
          picked.insert(tooth->toothName);
          // Scraps may share a tooth with another problem, so they are neither checked nor entered
          // in the taken names.
          EXPECT_TRUE(share.problem == Problem::Scrap || taken.insert(tooth->toothName).second) << "picked twice";
        }
        ASSERT_EQ(picked.size(), share.teeth);
        for (const auto instrument : share.instruments) ASSERT_EQ(TargetsOf(*(The<SetLevel>().*instrument)), picked);
        // merge() moves names out of picked, so it has to come after the comparisons.
        everPicked[share.problem].merge(picked);
      }
    }
    for (const Share& share : shares) {
      for (const auto& tooth : Level().player->GetTeeth()) {
        const std::string& name = tooth->toothName;
        // Exactly one of the two must be true. A barred tooth was never drawn in 50 seeds, and any
        // other tooth was drawn at least once.
        EXPECT_NE(everPicked[share.problem].contains(name), share.spared.contains(name)) << name;
      }
    }
  }
};

using enum Problem;
using S = SetLevel;
const Names kCorners{"t_06", "t_07"};
const Share kThreeStains{Stain, 3, {&S::banChai}};
const Share kThreeTartars{Tartar, 3, {&S::mayTayCaoRang}};
const Share kTwoPlaques{Plaque, 2, {&S::mayXitMangBam}, kCorners};

TEST_F(SetsTest, Set0) { ExpectPicks("Set0", {kThreeStains, kThreeTartars}); }

TEST_F(SetsTest, Set1) { ExpectPicks("Set1", {kTwoPlaques, {Stain, 2, {&S::banChai}}, kThreeTartars}); }

TEST_F(SetsTest, Set2) {
  // With nine of the twelve barred, rot always falls on t_03, t_09 and t_11, the very teeth that
  // cracks must avoid.
  const Names sound{"t_01", "t_02", "t_04", "t_05", "t_06", "t_07", "t_08", "t_10", "t_12"};
  ExpectPicks("Set2", {{Rot, 3, {&S::kimNhoRang}, sound},
                       {Crack, 3, {&S::tuypKemKhuTrung, &S::mayDanhBong}, {"t_03", "t_09", "t_11"}}});
}

TEST_F(SetsTest, Set3) {
  ExpectPicks("Set3",
              {{Cavity, 3, {&S::khoanLoSau1, &S::khoanLoSau2, &S::thiaCao, &S::denKhuTrung}, kCorners}, kThreeStains});
}

TEST_F(SetsTest, Set4) {
  ExpectPicks("Set4", {kThreeStains,
                       {Chip, 4, {&S::chuaComposite, &S::dungCuTaoHinh, &S::denKhuTrungRangTram}},
                       {Scrap, 4, {&S::chiNhaKhoa}, {"t_01", "t_06", "t_07", "t_12"}}});
}

TEST_F(SetsTest, Set5) {
  ExpectPicks("Set5", {kTwoPlaques, kThreeStains, {Crack, 3, {&S::tuypKemKhuTrung, &S::mayDanhBong}}});
}

TEST_F(SetsTest, Set0StartsItsFoodAgainWhenTheMagnifierFindsTheTongue) {
  Open("Set0");
  // With no food in the level both loops would pass without checking anything.
  ASSERT_FALSE(All<Xuong>().empty());
  for (Xuong* food : All<Xuong>()) food->canInteract = false;
  FindWith(SkipTo<KinhLup>());
  WaitUntil([] { return Level().luoiBanDetail->IsActive(); });
  for (const Xuong* food : All<Xuong>()) EXPECT_TRUE(food->canInteract);
}

TEST_F(SetsTest, PickWithNoAllowedToothLogsAnErrorAndGoesOn) {
  Create("Set3");
  // Cavities never go to t_06, so giving all teeth that name leaves none to choose. Stains have no
  // such limit and still get their three.
  for (const auto& tooth : Level().player->GetTeeth()) tooth->toothName = "t_06";
  Play(0.3f);
  EXPECT_EQ(TimesLogged("too few teeth"), 1);
  EXPECT_EQ(The<SetLevel>().banChai->toothTargets.size(), 3u);
}

}  // namespace
}  // namespace molarkit
