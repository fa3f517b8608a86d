/*
 * Covers work done piece by piece with cotton balls, new teeth, brackets and arches: a piece let
 * go over its target counts for the task, and one let go elsewhere flies home. OpenOnCotton()
 * brings a level to the point where the cotton is in use, while SoakUntil() and Place() each act
 * out one piece from grab to release. The tests then compare the task bar and the posted events
 * with the number of pieces that have been dealt with.
 */
#include "engine/draw/line_renderer.h"
#include "game/instruments/arch_braces.h"
#include "game/instruments/brackets.h"
#include "game/instruments/cotton.h"
#include "game/instruments/sprays.h"
#include "game/instruments/suction_tube.h"
#include "game/treatment/mouth/gum_wound.h"
#include "game/treatment/replacement_teeth.h"
#include "game/treatment/sorting_order.h"
#include "game/treatment/waste_tray.h"
#include "support/level_test.h"

namespace molarkit {
namespace {

/// The instruments that come as several like pieces.
class PiecesTest : public LevelTest {
 protected:
  /// The bunny's cotton, with the gum opened.
  ChauBong& OpenOnCotton() {
    Open("Bunny");
    FindWith(The<Xray>());
    WaitUntil([] { return Level().toothDetail->IsActive(); });
    while (!The<VetViemLoi>().BiRach({})) continue;
    return SkipTo<ChauBong>();
  }

  // The steps are the wound's total, not this ball's share: calls with 3, 6 and 8 give the balls
  // 3, 3 and 2. The test is for equality, so the total must not be past the number when the call
  // is made.
  void SoakUntil(Bong& ball, int steps) {
    Grab(ball);
    Work(ball, The<VetMu>(), [&] { return The<VetMu>().ThamCnt() == steps; });
    Release();
  }

  void Place(Item& piece, const Component& target) {
    Grab(piece);
    Play(0.25f);
    Carry(piece, target);
    Release();
  }

  /// Lets two pieces fly home together, again and again: each landing moves the hint on.
  void ExpectHintToSpareFlyingPieces(Item& first, Item& second) {
    const Vec2 home = second.GetNode().Position();
    for (int round = 0; round < 12; ++round) {
      for (Item* piece : {&first, &second}) {
        Grab(*piece);
        MoveTo(OnScreen(Vec2(-9, 5)));
        Release();
        // The second piece sets off a little after the first, so it is still in the air when the
        // first one lands and the hint moves. If that stopped its flight, it would not be home
        // after the next 1.1 s.
        Play(0.1f);
      }
      Play(1.1f);
      ASSERT_TRUE(first.IsActive() && second.IsActive());
      ASSERT_LT(Distance(second.GetNode().Position(), home), 0.01f);
    }
  }
};

TEST_F(PiecesTest, WanderingHintNeverFreezesAFlight) {
  const ChauBong& bowl = OpenOnCotton();
  ExpectHintToSpareFlyingPieces(*bowl.bongs[0], *bowl.bongs[1]);

  Open("Cat2");
  ExpectHintToSpareFlyingPieces(SkipTo<ToothSource>(), *All<ToothSource>().at(1));
}

TEST_F(PiecesTest, PartlySoakedBallsCanBeDroppedOnceThePusIsGone) {
  const ChauBong& bowl = OpenOnCotton();
  // The tasks skipped on the way here have posted this event too, so only the difference counts.
  const int tasksBefore = posted_[EventID::TaskDone];
  SoakUntil(*bowl.bongs[0], 3);
  SoakUntil(*bowl.bongs[1], 6);
  SoakUntil(*bowl.bongs[2], 8);
  Play(1.1f);

  for (const auto& ball : bowl.bongs) {
    // Checked before each ball is dropped, hence the task may end only with the last ball, and the
    // waste tray keeps its arrow until then.
    EXPECT_EQ(posted_[EventID::TaskDone], tasksBefore);
    EXPECT_TRUE(The<KhayDungRac>().arrow->IsActive());
    Place(*ball, The<KhayDungRac>());
  }
  EXPECT_EQ(posted_[EventID::TaskDone], tasksBefore + 1);
  EXPECT_TRUE(The<BinhXitLoi>().CanInteract());
}

TEST_F(PiecesTest, NewToothFitsOnlyItsOwnSocket) {
  Open("Cat2");
  auto& piece = SkipTo<ToothSource>();
  ToothSource& other = *Level().teethSource.at(1);
  const int trays = posted_[EventID::ItemCompeteReturn];
  Step();
  Place(piece, *other.toothTarget);
  Play(1.1f);
  EXPECT_TRUE(piece.IsResting());

  Place(piece, *piece.toothTarget);
  // Ten seconds would be enough for the tray to leave too early. One of two teeth is in, so the
  // bar is at half and the count of returned trays is unchanged.
  Play(10);
  EXPECT_LT(Distance(piece.GetNode().Position(), piece.toothTarget->GetNode().Position()), 0.3f);
  EXPECT_EQ(LevelPanel::instance->TaskProgress(), 0.5f);
  EXPECT_EQ(posted_[EventID::ItemCompeteReturn], trays);

  Place(other, *other.toothTarget);
  WaitUntil([] { return !Camera::Main()->View().Contains(Level().khayDungCu->GetNode().Position()); });
  // The tooth came on the tray but must not vanish with it; it goes only when the mouth closes.
  EXPECT_TRUE(piece.GetNode().IsActiveInTree());
  WaitFor(EventID::CloseMouthAnimEvent);
  EXPECT_FALSE(piece.GetNode().IsActiveInTree());
}

TEST_F(PiecesTest, BracketsPlacedInAnyOrderAreWiredAlongEachArch) {
  Open("HaMa");
  auto& tube = SkipTo<OngHut>();
  Place(tube, tube.ongHutCollide->Require<BoxCollider>());
  for (const size_t task : {1, 2}) SkipTask(Level().itemsCanInteract.at(task));
  const auto& controller = The<NiengRangController>();
  size_t placed = 0;
  // The brackets are taken in list order but put on teeth in mixed order, so the wires cannot
  // simply follow the order of placing.
  for (const size_t number : {9, 2, 12, 6, 1, 7, 4, 11, 3, 8, 5, 10}) {
    Place(*controller.allNiengRang.at(placed++), ToothNumber(number));
  }
  WaitFor(EventID::ItemCompeteReturn);

  size_t wire = 0;
  // There is no wire from 6 to 7, as that would join the two arches. Each arch of six teeth has
  // five wires, so tooth 7 begins the wire at index 5.
  for (const size_t left : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
    const auto& ends = controller.lineRenderers.at(wire++)->points;
    EXPECT_LT(Distance(ends.at(0), ToothNumber(left).niengRangTf->Position()), 0.05f) << left;
    EXPECT_LT(Distance(ends.at(1), ToothNumber(left + 1).niengRangTf->Position()), 0.05f) << left;
    EXPECT_FALSE(ToothNumber(left).NiengRang(1).IsPlaying()) << "it is straight already";
  }
}

TEST_F(PiecesTest, ArchIsPlacedOnlyWhenItIsLetGoOverItsTarget) {
  Open("Raccoon");
  FindWith(The<KinhLup>());
  auto& upper = SkipTo<NiengRang2>();
  Grab(upper);
  Carry(upper, *upper.mTarget);
  // Being held over the target for a second is not enough; since the arch is let go elsewhere, it
  // must return.
  Play(1);
  Carry(upper, Vec2(-9, 5));
  Release();
  Play(1.1f);
  EXPECT_TRUE(upper.IsResting());

  Place(upper, *upper.mTarget);
  Play(10);
  EXPECT_EQ(LevelPanel::instance->TaskProgress(), 0.5f);
  EXPECT_EQ(upper.mainRender->order, order::kHeld) << "it keeps the order that it had in the hand";
  // Tooth 7 has been straightened by this arch, while tooth 1 belongs to the other one and is
  // still turned.
  EXPECT_EQ(ToothNumber(7).renderParent->LocalRotation(), 0);
  EXPECT_NE(ToothNumber(1).renderParent->LocalRotation(), 0);
}

}  // namespace
}  // namespace molarkit
