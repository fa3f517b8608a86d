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
      if (task.items.front() == &finder) break;
      SkipTask(task);
    }
    Grab(finder);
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
  Play(3);
  EXPECT_TRUE(Level().diemViemLoi->render->IsEnabled());
  EXPECT_FALSE(Level().toothDetail->IsActive());
  Play(0.4f);
  EXPECT_TRUE(Level().toothDetail->IsActive());
  EXPECT_EQ(posted_[EventID::ItemCompeteReturn], 0);
  Play(1);
  EXPECT_EQ(posted_[EventID::ItemCompeteReturn], 1);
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
    const Item& next = *own[1].items.front();
    WaitForTurn(next);
    Play(10);
    EXPECT_TRUE(next.GetNode().IsActiveInTree()) << "a second report has sent its tray away";
  }
}

TEST_F(FindersTest, MagnifierLetGoBeforeItsTrayArrivesIsNotTakenInFlight) {
  Open("Set0");
  auto& magnifier = The<KinhLup>();
  Snatch(magnifier);
  Release();
  WaitForTurn(magnifier);
  EXPECT_FALSE(magnifier.IsActive());
  FindWith(magnifier);
  WaitUntil([] { return Level().luoiBanDetail->IsActive(); });
}

}  // namespace
}  // namespace molarkit
