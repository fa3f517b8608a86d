/*
 * Follows the patient's figure through a treatment by reading clip names and bone positions from
 * its skeleton. The teeth take their place and size from the jaw's bones, so the tests compare
 * tooth nodes with bones, and the gaze is read from a bone as well.
 */
#include <glm/common.hpp>

#include "engine/animation/skeleton.h"
#include "game/instruments/toothbrush.h"
#include "support/level_test.h"

namespace molarkit {
namespace {

class PatientTest : public LevelTest {
 protected:
  static Skeleton& Figure() { return *Level().player->anim; }
  /// The point of the world that the patient looks at.
  static Vec2 Gaze() { return *BonePosition(Figure(), Level().player->boneNameEyeTarget); }
};

TEST_F(PatientTest, OpensHoldsClosesAndCheers) {
  Create("Cao");
  WaitFor(EventID::IsStartOpenMouth);
  EXPECT_TRUE(Figure().IsCurrent("GP_Open"));
  EXPECT_LT(ToothNumber(1).GetNode().LocalScale().y, 0.5f);
  WaitFor(EventID::DoneHaMom);
  Play(10);
  EXPECT_TRUE(Figure().IsCurrent("GP_Hold"));
  EXPECT_EQ(posted_[EventID::DoneHaMom], 1);

  Tooth &pulled = ToothNumber(1), &kept = ToothNumber(2);
  // A tooth with this status no longer follows the jaw. Both teeth are moved to the same far
  // place; after one step the pulled one is still there and the kept one is back on its bone.
  pulled.status = ToothStatus::NotOnHam;
  for (const Tooth* tooth : {&pulled, &kept}) tooth->GetNode().SetPosition(20, 20);
  Step();
  EXPECT_LT(Distance(pulled.GetNode().Position(), Vec2(20)), 0.001f);
  EXPECT_LT(Distance(kept.GetNode().Position(), *BonePosition(Figure(), "t_02")), 0.001f);

  Level().player->CloseMouth();
  WaitFor(EventID::CloseMouthAnimEvent);
  EXPECT_FALSE(kept.GetNode().IsActive());
  WaitFor(EventID::DoneCloseMouth);
  Play(1.1f);
  EXPECT_TRUE(Figure().IsCurrent("3_Done"));

  int laps = 0;
  Figure().onComplete.Connect(*this, [&](std::string_view) { ++laps; });
  EXPECT_TRUE(PlayUntil([&] { return laps == 5; }));
}

TEST_F(PatientTest, TeethGrowAndShrinkWithTheJawThatCarriesThem) {
  Create("Cao");
  const Tooth& tooth = ToothNumber(9);
  // The tooth's size against the room that the jaw gives it: the gap to its neighbour, and to the tooth across.
  const auto fit = [&] {
    // If the tooth is half as high when the gap is half as wide, the quotient stays the same; a
    // tooth that grew at its own pace would change it.
    const Vec2 at = *BonePosition(Figure(), "t_09"), beside = *BonePosition(Figure(), "t_10"),
               across = *BonePosition(Figure(), "t_03");
    return tooth.GetNode().WorldScale() / glm::abs(Vec2(beside.x - at.x, across.y - at.y));
  };
  // The moments are stored first, because the quotient of the open mouth, with which they are
  // compared, is not known until the opening has ended.
  std::vector<std::pair<std::string, Vec2>> onTheWay;
  const auto film = [&](std::string_view clip) {
    for (int frame = 0; Figure().IsCurrent(clip) && tooth.GetNode().IsActive(); ++frame, Step()) {
      if (tooth.GetNode().WorldScale().y > 0.05f)
        onTheWay.emplace_back(fmt::format("{}, frame {}", clip, frame), fit());
    }
  };

  WaitUntil([] { return Figure().IsCurrent("GP_Open"); });
  film("GP_Open");
  Play(1);
  const Vec2 open = fit();
  Level().player->CloseMouth();
  film("GP_Close");
  // Guards against a film that caught hardly a frame, with which the loop below would pass
  // unchecked.
  EXPECT_GT(onTheWay.size(), 40u);
  for (const auto& [moment, seen] : onTheWay) EXPECT_LT(Distance(seen / open, Vec2(1)), 0.01f) << moment;
}

TEST_F(PatientTest, EyesFollowATapForASecondAndAnInstrumentUntilItIsLetGo) {
  constexpr float kNear = 0.5f;
  constexpr Vec2 kAside{-9, 2};
  Open("Cao");
  const Vec2 ahead = Gaze();
  Tap(OnScreen(kAside));
  Play(0.9f);
  EXPECT_LT(Distance(Gaze(), kAside), kNear);
  Play(0.4f);
  EXPECT_LT(Distance(Gaze(), ahead), kNear);

  Grab(SkipTo<BanChai>());
  Play(0.3f);
  MoveTo(OnScreen(kAside));
  // Two seconds exceed the time for which a tap is followed, so it is the held brush that keeps
  // the gaze there.
  Play(2);
  EXPECT_LT(Distance(Gaze(), kAside), kNear);
  Release();
  Play(0.3f);
  EXPECT_LT(Distance(Gaze(), ahead), kNear);
}

}  // namespace
}  // namespace molarkit
