/*
 * Plays the levels in which an instrument must first find a spot, and checks where the finder ends
 * up, where the hint arrows point and how often the find is reported. Each test opens a level by
 * name, moves the finder as a finger would and lets game time run between the checks. Several
 * cases take the finder while its tray is still sliding in, so that the tray's arrival comes after
 * the grab, or even after the find itself.
 */
#include "game/data/game_sprites.h"
#include "game/instruments/magnifier.h"
#include "game/instruments/syringe.h"
#include "game/instruments/xray.h"
#include "game/treatment/mouth/gum_points.h"
#include "support/level_test.h"

namespace molarkit {
namespace {

using testing::SizeIs;

class FindersTest : public LevelTest {
 protected:
  /// Skips the trays before the finder's, and takes it while its own is still sliding in.
  void Snatch(Item& finder) {
    for (const ItemsCanInteract& task : Level().itemsCanInteract) {
      // The finder's own task has to stay open, so the loop stops before it is skipped.
      if (task.items.front() == &finder) break;
      SkipTask(task);
    }
    Grab(finder);
    // A tray away from its zero position has not arrived yet. Without this check the tests that
    // rely on it could pass with no slide going on.
    ASSERT_NE(Vec2(Level().khayDungCu->GetNode().LocalPosition()), Vec2(0));
  }
};

TEST_F(FindersTest, ProbeThatFindsNothingReturnsToTheScanner) {
  Open("Bunny");
  auto& probe = The<Xray>();
  Grab(probe);
  Carry(probe, Vec2(-8, 4));
  Release();
  Play(1.2f);
  EXPECT_TRUE(CanGrab(probe));
  EXPECT_LT(Distance(probe.GetNode().Position(), probe.tranfomStartPos->Position()), 0.01f);
}

TEST_F(FindersTest, ProbeShowsTheSpotAndCutsToTheCloseUpBehindTheBlur) {
  Open("Bunny");
  EXPECT_FALSE(Level().diemViemLoi->render->IsEnabled());
  FindWith(The<Xray>());
  // The order is fixed by time: 3 s after the find the spot is lit but the close-up is still
  // hidden, by 3.4 s the close-up is there, and the return event follows within one more second,
  // once.
  Play(3);
  EXPECT_TRUE(Level().diemViemLoi->render->IsEnabled());
  EXPECT_FALSE(Level().toothDetail->IsActive());
  Play(0.4f);
  EXPECT_TRUE(Level().toothDetail->IsActive());
  EXPECT_EQ(posted_[EventID::ItemCompeteReturn], 0);
  Play(1);
  EXPECT_EQ(posted_[EventID::ItemCompeteReturn], 1);
}

TEST_F(FindersTest, ProbeStaysWhereItFindsTheSpotAndLeavesTheArrowOnIt) {
  Open("Bunny");
  auto& probe = The<Xray>();
  const Node& spot = *probe.hintObjectList.at(0);
  const Rect area = spot.Require<BoxCollider>().Bounds();
  WaitUntil([&] { return CanGrab(probe); });
  Play(0.6f);
  Grab(probe);
  // Carrying stops as soon as the probe goes inactive, so foundAt is the place of the find itself.
  // The point aimed at lies 20% in from the corner, thus 30% of the area's size off its middle on
  // both axes, far more than the 0.001 allowed below.
  WaitUntil([&] {
    if (probe.IsActive()) Carry(probe, area.min + area.size * 0.2f);  // Off the middle, where a glide would show.
    return !probe.IsActive();
  });
  const Vec2 foundAt = probe.GetNode().Position();
  Release();
  Play(2);
  EXPECT_LT(Distance(probe.GetNode().Position(), foundAt), 0.001f);
  EXPECT_THAT(PointedAt(), testing::Contains(&spot));
}

TEST_F(FindersTest, ProbeOnATrayAndTheSyringeAfterItGetOneArrowEach) {
  Open("Set1");
  auto& probe = SkipTo<Xray>();
  EXPECT_THAT(PointedAt(), SizeIs(1));
  FindWith(probe);
  WaitForTurn(The<KimTiemTe>());
  EXPECT_THAT(PointedAt(), SizeIs(1));
}

TEST_F(FindersTest, FindBeforeTheTrayHasArrivedIsReportedOnce) {
  for (const std::string set : {"Set0", "Set1", "Set5"}) {
    SCOPED_TRACE(set);
    Open(set);
    // A level without an Xray has the magnifier as its finder, so the same steps cover both.
    Item& finder = Level().xray ? static_cast<Item&>(*Level().xray) : The<KinhLup>();
    const auto& target = finder.hintObjectList.at(0)->Require<BoxCollider>();
    Snatch(finder);
    EXPECT_TRUE(Camera::Main()->View().Contains(finder.GetNode().Position()));
    Work(finder, target, [&] { return !finder.IsActive(); });
    Play(0.5f);
    EXPECT_FALSE(finder.IsActive()) << "the tray's arrival has started it again";
    Release();

    const auto& trays = Level().itemsOnKhays;
    const auto own = std::ranges::find_if(trays, [&](const auto& tray) { return tray.items.front() == &finder; });
    // own[1] is the tray after the finder's, so the finder's tray must not be the last one.
    const Item& next = *own[1].items.front();
    const auto& tasks = Level().itemsCanInteract;
    const auto task = std::ranges::find_if(tasks, [&](const auto& each) { return each.items.front() == &finder; });
    const Sprite* icon = GameSprites::Instance->GetItemSprite(task->itemType);
    float bar = 0;
    // The panel shows one task at a time, so the bar is sampled only while the finder's icon is
    // up. The last sample before the next item's turn is what counts.
    WaitUntil([&] {
      if (LevelPanel::instance->TaskIcon() == icon) bar = LevelPanel::instance->TaskProgress();
      return next.CanInteract();
    });
    EXPECT_EQ(bar, 1) << "the find has not filled the bar of its task";
    WaitForTurn(next);
    // A second report would act only after a while, so the next tray is given ten seconds in which
    // it could wrongly leave.
    Play(10);
    EXPECT_TRUE(next.GetNode().IsActiveInTree()) << "a second report has sent its tray away";
  }
}

TEST_F(FindersTest, MagnifierLightsItsLensAtATouchThatCannotTakeIt) {
  Open("Chuot");
  auto& magnifier = The<KinhLup>();
  Grab(magnifier);
  Release();
  Play(0.6f);
  ASSERT_FALSE(magnifier.IsActive()) << "it is still squashing";
  magnifier.phatHienTf->SetActive(false);  // As a level that hands it out leaves it.
  Press(OnScreen(magnifier));
  EXPECT_FALSE(magnifier.IsDown());
  EXPECT_TRUE(magnifier.phatHienTf->IsActive());
}

TEST_F(FindersTest, MagnifierLetGoBeforeItsTrayArrivesIsNotTakenInFlight) {
  Open("Set0");
  auto& magnifier = The<KinhLup>();
  Snatch(magnifier);
  Release();
  WaitForTurn(magnifier);
  EXPECT_FALSE(magnifier.IsActive());
  // Letting go early must not spoil the finder: once its turn has come, an ordinary find still
  // leads to the close-up.
  FindWith(magnifier);
  WaitUntil([] { return Level().luoiBanDetail->IsActive(); });
}

}  // namespace
}  // namespace molarkit
