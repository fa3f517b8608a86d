/*
 * Plays the clips of a tiny test rig and compares the reported events and bone positions with
 * exact expectations, then samples the real rigs. The fixture writes events and completions into
 * one list in the order in which they arrive, and Heard empties it, so each check sees only what
 * came since the last. High time scales squeeze whole laps into a single frame, where the order of
 * reports and the listeners' interference matter most.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/rig.h"
#include "engine/tiny_assets.h"

namespace molarkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Skeletons : public TinyAssetsTest {
 protected:
  Skeletons() {
    const auto note = [this](std::string_view name) { heard_.emplace_back(name); };
    doll_.onEvent.Connect(*this, note);
    doll_.onComplete.Connect(*this, note);
  }
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }
  Vec2 At(std::string_view bone) { return doll_.FindBone(bone)->Position(); }

  Skeleton& doll_ = Scene().AddChild("doll").Add<Skeleton>("doll");
  std::vector<std::string> heard_;
};

TEST_F(Skeletons, AFinishedClipReportsOnceAndStaysCurrentInItsLastPose) {
  doll_.GetNode().SetLocalPosition(10, 0).SetLocalScale(2);
  doll_.Play("Raise");
  Play(3);
  EXPECT_THAT(Heard(), ElementsAre("Begin", "Half", "End", "Raise"));
  EXPECT_TRUE(doll_.IsCurrent("Raise"));
  // The node lies at (10, 0) with scale 2, so the hand is at (1, 1.3) within the figure.
  EXPECT_LT(Distance(doll_.WorldPosition(*doll_.FindBone("hand")), {12, 2.6f}), 1e-5f);
  EXPECT_ANY_THROW(doll_.Play("Breathe"));
  EXPECT_ANY_THROW(Skeleton("nobody"));
}

TEST_F(Skeletons, ALoopReportsEachLapEvenWithinOneFrameAndPlayingItAgainIsHarmless) {
  // Asking for the clip that already plays must not restart it, or the 70 frames would never get
  // past "Begin".
  for (int frame = 0; frame < 70; ++frame) {
    doll_.Play("Raise", true);
    Step();
    EXPECT_EQ(doll_.FindBone("hand")->WorldScale(), Vec2(1.3f, 1));
  }
  EXPECT_THAT(Heard(), ElementsAre("Begin", "Half", "End", "Raise", "Begin"));
  doll_.timeScale = 120;
  Step();
  // At this scale one step passes the end of the clip twice, and the events of both laps are
  // reported in order.
  EXPECT_THAT(Heard(), ElementsAre("Half", "End", "Raise", "Begin", "Half", "End", "Raise", "Begin"));
  doll_.Play("Instant", true);
  Step(2);
  EXPECT_THAT(Heard(), ElementsAre("Instant", "Instant"));
}

TEST_F(Skeletons, AClipThatAListenerReplacesReportsNothingMore) {
  doll_.onEvent.Connect(*this, [this](std::string_view) { doll_.Play("Change"); });
  doll_.timeScale = 100;
  doll_.Play("Raise");
  Step(3);
  // The step was long enough to pass the other events of "Raise" as well, but they are dropped
  // once the listener has started "Change".
  EXPECT_THAT(Heard(), ElementsAre("Begin", "Change"));
}

TEST_F(Skeletons, AListenerMayDeactivateItAndTheRestIsReportedLater) {
  // This listener is connected after the one that keeps the list, so "Half" is written down before
  // the figure is switched off.
  doll_.onEvent.Connect(*this, [this](std::string_view event) { doll_.GetNode().SetActive(event != "Half"); });
  doll_.timeScale = 100;
  doll_.Play("Raise");
  Step(3);
  EXPECT_THAT(Heard(), ElementsAre("Begin", "Half"));
  doll_.GetNode().SetActive(true);
  Step();
  // What was still to be reported in the interrupted step is kept and comes after reactivation.
  EXPECT_THAT(Heard(), ElementsAre("End", "Raise"));
}

TEST_F(Skeletons, ANewClipBlendsInAndWhatOnlyTheOldOneKeyedReturnsToRest) {
  doll_.Play("Raise");
  Play(2);
  const Vec2 raised = At("hand");
  doll_.Play("Change");
  EXPECT_EQ(At("hand"), raised);
  Play(0.05f);
  // Halfway through the blend the arm stands at 45 degrees around (1, 0), which is where x - 1
  // equals y.
  EXPECT_NEAR(At("hand").x - 1, At("hand").y, 0.01f);
  Play(0.1f);
  EXPECT_EQ(At("hand"), Vec2(2, 0));
}

TEST_F(Skeletons, ABoneStaysWhereCodePutItAndAnotherLooksThere) {
  doll_.FindBone("target")->SetPosition({0, -50});
  doll_.Play("Raise");
  Play(0.5f);
  doll_.Play("Change");
  Play(0.5f);
  // Neither clip may pull the target back, while the eye moves only 0.1 towards it, however far
  // away it is.
  EXPECT_EQ(At("target"), Vec2(0, -50));
  EXPECT_EQ(At("eye"), Vec2(0, -0.1f));
  EXPECT_EQ(doll_.FindBone("tail"), nullptr);
}

TEST_F(Skeletons, AmbientClipsAddToWhatPlaysAndEachSkeletonHasItsOwnPhase) {
  Skeleton twin("doll");
  EXPECT_NE(twin.FindBone("chest")->Position(), At("chest"));
  doll_.Play("Raise");
  doll_.Seek(0.75f);
  EXPECT_FLOAT_EQ(At("chest").y, 10.75f);
  Step();
  // Seek jumps past the early events of "Raise" without reporting them.
  EXPECT_THAT(Heard(), IsEmpty());
}

using BakedRigs = EngineTest;

TEST_F(BakedRigs, AllLoadAndNoClipLeavesTheReachThatCullingAssumes) {
  ASSERT_THAT(Skeleton::AllRigs(), testing::Not(IsEmpty()));
  for (const std::string& name : Skeleton::AllRigs()) {
    const Rect reach = Rig::Load(name).reach;
    for (const std::string& clip : Skeleton(name).Clips()) {
      // A new skeleton for each clip keeps blending from the previous one out of the measured
      // bounds.
      Skeleton skeleton(name);
      skeleton.Play(clip);
      for (float time = 0; time <= skeleton.Duration(clip); time += 0.1f) {
        skeleton.Seek(time);
        const Rect bounds = skeleton.LocalBounds();
        ASSERT_TRUE(reach.Contains(bounds.min) && reach.Contains(bounds.Max())) << name << ' ' << clip << ' ' << time;
      }
    }
  }
}

}  // namespace
}  // namespace molarkit
