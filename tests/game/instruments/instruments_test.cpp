/*
 * Plays single hand instruments through their step of a level and checks their progress events,
 * animations and return to rest. SkipTo() brings the level to the instrument, Take(), Carry() and
 * Release() stand for the finger, and Play() or WaitUntil() let the game run until the outcome can
 * be read. Many of the tests let go, or move away, in the middle of an act, since an act under way
 * has to end properly whatever the finger does. Results are read from the counts in posted_, the
 * task bar and the scene nodes.
 */
#include "engine/animation/skeleton.h"
#include "game/instruments/composite_tube.h"
#include "game/instruments/floss.h"
#include "game/instruments/forceps.h"
#include "game/instruments/lancet.h"
#include "game/instruments/shaper.h"
#include "game/instruments/spoon.h"
#include "game/instruments/sprays.h"
#include "game/instruments/suction_tube.h"
#include "game/instruments/syringe.h"
#include "game/treatment/mouth/bad_breath.h"
#include "game/treatment/mouth/chipped_tooth.h"
#include "game/treatment/mouth/food_scrap.h"
#include "game/treatment/mouth/gum_points.h"
#include "game/treatment/mouth/gum_wound.h"
#include "game/treatment/mouth/tooth_mark.h"
#include "game/treatment/waste_tray.h"
#include "support/level_test.h"

namespace molarkit {
namespace {

class InstrumentsTest : public LevelTest {
 protected:
  /// Takes the item and waits until it has its size in the hand.
  void Take(Item& item) {
    Grab(item);
    Play(0.25f);
  }
  // A running count over all instruments used so far, so a test that works with two of them sees
  // their steps added up.
  int Steps() { return posted_[EventID::UpdateTaskProcess]; }
};

TEST_F(InstrumentsTest, SyringeFinishesItsActAndThenObeysTheFinger) {
  Open("Cat2");
  auto& syringe = SkipTo<KimTiemTe>();
  const auto points = Level().diemTiems;
  // The two points must differ in isDuoi, so that one run covers both of its values.
  ASSERT_NE(points.at(0)->isDuoi, points.at(1)->isDuoi);

  Take(syringe);
  Carry(syringe, *points[0]);
  Release();
  // Letting go during the act does not put the syringe down at once; the act is finished first,
  // and only then does it come to rest.
  EXPECT_EQ(posted_[EventID::ItemUp], 0);
  WaitUntil([&] { return syringe.IsResting(); });
  EXPECT_EQ(Steps(), 1);

  Take(syringe);
  Carry(syringe, *points[1]);
  // The syringe is inactive for as long as its act lasts and then becomes active again. As there
  // was no Release(), it must still be held, and with both points done the bar is full.
  EXPECT_FALSE(syringe.IsActive());
  WaitUntil([&] { return syringe.IsActive(); });
  EXPECT_TRUE(syringe.IsDown());
  EXPECT_EQ(LevelPanel::instance->TaskProgress(), 1);
}

TEST_F(InstrumentsTest, ForcepsPullOnlyRottenTeethAndKeepHoldUntilTheWasteTray) {
  Open("Cat2");
  auto& forceps = SkipTo<KimNhoRang>();
  const Tooth& rotten = *forceps.toothTargets.front();
  Take(forceps);
  Carry(forceps, ToothNumber(12));
  // Tooth 12 is not one to pull, and the forceps staying active shows that no pull has begun.
  EXPECT_TRUE(forceps.IsActive());

  Carry(forceps, rotten);
  Release();
  WaitUntil([&] { return forceps.IsResting(); });
  // A pulled tooth is put under the forceps' node and so moves with them; at the waste tray it
  // goes under the tray's node instead. Pull and drop together make one step, not two.
  EXPECT_TRUE(rotten.GetNode().IsUnder(forceps.GetNode()));

  Take(forceps);
  Carry(forceps, The<KhayDungRac>());
  Release();
  WaitUntil([&] { return forceps.IsResting(); });
  EXPECT_TRUE(rotten.GetNode().IsUnder(The<KhayDungRac>().GetNode()));
  EXPECT_EQ(Steps(), 1);
}

TEST_F(InstrumentsTest, LancetHandsItsTrayOnOnlyWhenTheGumHasDrained) {
  Open("Bunny");
  FindWith(The<Xray>());
  auto& lancet = SkipTo<DaoRachLoi>();
  // Finding the spot and skipping ahead may have posted events already, so the counts below start
  // from zero here.
  posted_.clear();
  Take(lancet);
  Carry(lancet, The<VetViemLoi>());
  Play(0.9f);
  EXPECT_EQ(Steps(), 4);
  WaitFor(EventID::TaskDone);
  Release();
  // The end of the task and the return of the tray are separate events: nothing has returned 2.8 s
  // after letting go, and exactly one tray has by 4.8 s.
  Play(2.8f);
  EXPECT_EQ(posted_[EventID::ItemCompeteReturn], 0);
  Play(2);
  EXPECT_EQ(posted_[EventID::ItemCompeteReturn], 1);
}

TEST_F(InstrumentsTest, BreathSprayCountsOnlyWholePuffsOnCloudsThatAreLeft) {
  Open("Pig");
  auto& spray = SkipTo<BinhXitHoiMieng>();
  auto& cloud = The<HoiMieng>();
  // Read before any spraying, because the number left goes down as the puffs land.
  const int puffs = cloud.PuffsLeft();
  Take(spray);
  Carry(spray, cloud);
  // The spray touches the cloud and leaves at once, too briefly for a whole puff. The 3 s that
  // follow would reveal a step that is counted late.
  Carry(spray, Vec2(-9, 5));
  Play(3);
  EXPECT_EQ(Steps(), 0);

  Work(spray, cloud, [&] { return cloud.doneXit; });
  // Spraying on after the cloud is done must add nothing, so the total stays at the number of
  // puffs read at the start.
  Play(3);
  EXPECT_EQ(Steps(), puffs);
}

TEST_F(InstrumentsTest, GumSprayLetGoSpraysOnUntilItIsBack) {
  Open("Bunny");
  FindWith(The<Xray>());
  WaitUntil([] { return Level().toothDetail->IsActive(); });
  // The gum is opened by calling BiRach() until it returns true, which spares the test the work
  // with the lancet.
  auto& wound = The<VetViemLoi>();
  while (!wound.BiRach({})) continue;
  auto& spray = SkipTo<BinhXitLoi>();
  Take(spray);
  Carry(spray, wound);
  Play(0.5f);
  ASSERT_TRUE(spray.anim->IsCurrent("Action"));

  Release();
  Play(0.3f);
  // The spray is still on its way back here and keeps spraying; the idle animation comes only once
  // it rests.
  EXPECT_FALSE(spray.IsResting());
  EXPECT_TRUE(spray.anim->IsCurrent("Action"));
  WaitUntil([&] { return spray.IsResting(); });
  EXPECT_TRUE(spray.anim->IsCurrent("Idle"));
}

TEST_F(InstrumentsTest, FlossLoosensAScrapWithTheFifthTug) {
  Open("GauTruc");
  auto& floss = SkipTo<ChiNhaKhoa>();
  const Nodes scraps = floss.hintObjectList;
  auto &rubbed = scraps.at(0)->Require<ThucAnThua>(), &pressed = scraps.at(1)->Require<ThucAnThua>();
  Take(floss);
  // One tug is a move onto the scrap and off it again, with a few frames after each move for the
  // contact to be noticed. Tugs one to four must leave the scrap in place.
  for (int tug = 1; tug <= 5; ++tug) {
    Carry(floss, rubbed);
    Step(3);
    EXPECT_EQ(rubbed.removed, tug == 5);
    Carry(floss, Vec2(-9, 5));
    Step(3);
  }

  Carry(floss, pressed);
  // Holding the floss on a scrap without tugging also works, but takes longer: it holds at 1.9 s
  // and is loose by 2.2 s. With two scraps gone the arrow moves on to the third.
  Play(1.9f);
  EXPECT_FALSE(pressed.removed);
  Play(0.3f);
  EXPECT_TRUE(pressed.removed);
  EXPECT_THAT(PointedAt(), testing::ElementsAre(scraps.at(2).Get()));
  EXPECT_TRUE(PlayUntil([&] { return !pressed.GetNode().IsActive(); })) << "it has not met the ground";
}

TEST_F(InstrumentsTest, CompositeIsFullGrownBeforeTheShaperCanSmoothIt) {
  Open("Set4");
  auto& tube = SkipTo<OngChuaComposite>();
  auto& shaper = The<DungCuTaoHinh>();
  const auto& chip = tube.hintObjectList.front()->Require<RangMe>();
  Take(tube);
  Carry(tube, chip);
  Release();
  WaitFor(EventID::UpdateTaskProcess);
  // The task at index 3 lies between the tube and the shaper, and it has to be done before the
  // shaper can be taken.
  SkipTask(Level().itemsCanInteract.at(3));

  Grab(shaper);
  Work(shaper, chip, [&] { return chip.doneTaoHinh; });
  Play(2);
  EXPECT_EQ(chip.compositeRender->GetNode().LocalScale(), Vec2(0));
  EXPECT_EQ(Steps(), 2);
}

TEST_F(InstrumentsTest, SpoonKeepsItsSizeWhenItsTurnIsAnnouncedInTheHand) {
  Open("Lion");
  auto& spoon = SkipTo<ThiaCao>();
  Take(spoon);
  const Vec2 size = spoon.GetNode().WorldScale();
  // The guide may appear while the spoon is already in the hand. World scale is compared because
  // it includes the scale of the parent nodes, and not even a small change is accepted.
  spoon.batCao->ShowGuide();
  EXPECT_EQ(spoon.GetNode().WorldScale(), size);
}

TEST_F(InstrumentsTest, SpoonLetGoInMidScoopShrinksItsBowlAtOnceAndFliesBackAfterTheScoop) {
  Open("Lion");
  auto& spoon = SkipTo<ThiaCao>();
  const Node& bowl = spoon.batCao->GetNode();
  VetBan& cavity = *spoon.toothTargets.front()->loSau;
  // Drills the cavity directly, making each call only in the state it belongs to. Polling lets the
  // state catch up between the first and the second drilling.
  WaitUntil([&] {
    if (cavity.RangSauNothing()) cavity.Khoan();
    if (cavity.IsDaKhoan1()) cavity.Khoan2();
    return cavity.IsDaKhoan2();
  });
  Take(spoon);
  Carry(spoon, cavity);
  WaitUntil([&] { return spoon.anim->IsCurrent("Action"); });
  ASSERT_EQ(bowl.LocalScale(), Vec2(ThiaCao::kBowlInUse));
  // Kept from just before the release, to show that only the bowl changes size and the spoon stays
  // where it is in mid-scoop.
  const Vec2 place = spoon.GetNode().Position(), size = spoon.GetNode().WorldScale();

  Release();
  EXPECT_EQ(bowl.LocalScale(), Vec2(ThiaCao::kBowlAtRest));
  EXPECT_LT(Distance(spoon.GetNode().Position(), place), 0.001f) << "the spoon has jumped with its bowl";
  EXPECT_LT(Distance(spoon.GetNode().WorldScale(), size), 0.001f);
  EXPECT_EQ(posted_[EventID::ItemUp], 0) << "the scoop has been cut short";
  WaitUntil([&] { return spoon.IsResting(); });
  EXPECT_EQ(posted_[EventID::ItemUp], 1);
  // One scoop is one share of the workload: with a workload of 4 the bar would stand at 0.25.
  EXPECT_EQ(LevelPanel::instance->TaskProgress(), 1.0f / static_cast<float>(spoon.Workload()));
  EXPECT_EQ(bowl.LocalScale(), Vec2(ThiaCao::kBowlAtRest));
}

TEST_F(InstrumentsTest, TubeOnItsOwnStepResumesTheTraysAndLeavesAtTheEnd) {
  Open("Meerkat");
  auto& tube = The<OngHut>();
  const auto& tasks = Level().itemsCanInteract;
  const Vec2 dish = tube.GetNode().Position();
  // The tube stays out of reach until the first three tasks are done, which is checked before each
  // of them is skipped.
  for (const size_t task : {0, 1, 2}) {
    EXPECT_FALSE(CanGrab(tube));
    SkipTask(tasks.at(task));
  }
  Take(tube);
  Carry(tube, tube.ongHutCollide->Position());
  Release();
  SkipTask(tasks.at(3));
  EXPECT_TRUE(tube.anim->IsCurrent("Action"));
  SkipTask(tasks.at(4));
  // With the last task done the tube must be back where it started within 1.6 s.
  Play(1.6f);
  EXPECT_LT(Distance(tube.GetNode().Position(), dish), 0.01f);
  EXPECT_TRUE(tube.anim->IsCurrent("Action")) << "it is sent away, but not stopped";
}

}  // namespace
}  // namespace molarkit
