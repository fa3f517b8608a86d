/*
 * Runs a small state machine and a few curves through set times and compares where they end up.
 * The fixture's animator rests in Idle, loops in Work while "held" is true, and plays Cheer once
 * on a trigger; it notes the last pose time and the laps of Work for the tests to read.
 */
#include "engine/animation/animator.h"

#include "engine/animation/curve.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

class Animators : public EngineTest {
 protected:
  Animators() {
    const auto pose = [this](float seconds) { posedAt_ = seconds; };
    // The event at second 1 lies at the very end of the one-second loop, so it fires once per lap.
    animator_.AddState("Idle")
        .AddState("Work", {.seconds = 1, .loop = true, .pose = pose, .events = {{1, [this] { ++laps_; }}}})
        .AddState("Cheer", {.seconds = 0.51f, .pose = pose})
        .AddTransition({.to = "Cheer", .onTrigger = "won"})
        .AddTransition({.from = "Idle", .to = "Work", .whenTrue = "held"})
        .AddTransition({.from = "Work", .to = "Idle", .whenFalse = "held", .atEnd = true})
        .AddTransition({.from = "Cheer", .to = "Idle", .atEnd = true});
  }

  Animator& animator_ = Scene().AddChild("tool").Add<Animator>();
  float posedAt_ = 0;
  int laps_ = 0;
};

TEST_F(Animators, ALoopReportsEachLapAndIsLeftOnlyAtItsEnd) {
  animator_.SetBool("held", true);
  Play(2.5f);
  animator_.SetBool("held", false);
  Play(0.4f);
  EXPECT_EQ(animator_.CurrentState(), "Work");
  Play(0.2f);
  EXPECT_EQ(animator_.CurrentState(), "Idle");
  // Laps end at 1 and 2 s. The release at 2.5 s waits for the end at 3 s, and that third lap still
  // counts.
  EXPECT_EQ(laps_, 3);
  EXPECT_ANY_THROW(animator_.AddTransition({.to = "Sleep"}));
}

TEST_F(Animators, ATriggerWaitsWhileDisabledIsTakenOnceAndTheClipEndsOnItsLastPose) {
  animator_.SetEnabled(false);
  animator_.SetTrigger("won");
  Play(1);
  EXPECT_EQ(animator_.CurrentState(), "Idle");
  animator_.SetEnabled(true);
  Step();
  EXPECT_EQ(animator_.CurrentState(), "Cheer");
  Play(0.7f);
  // Cheer has ended and is not entered again, so the trigger was used up the first time.
  EXPECT_EQ(animator_.CurrentState(), "Idle");
  EXPECT_EQ(posedAt_, 0.51f);
}

TEST(Curves, HoldTheirEndsAndEaseIntoEachKey) {
  const Curve curve{{1, 10}, {2, 20, Ease::InQuad}, {3, 0, Ease::Step}, {3, 5}};
  // A key's ease shapes the stretch that leads to it: halfway to the second key InQuad gives 10 +
  // 10 * 0.25 = 12.5. Step holds 20 up to second 3, where the later of the two keys wins.
  for (const auto& [time, value] : {std::pair(0.0f, 10.0f), {1.5f, 12.5f}, {2.9f, 20}, {3, 5}, {9, 5}}) {
    EXPECT_EQ(curve.At(time), value) << time;
  }
}

TEST(Curves, ASmoothOneKeepsItsSpeedThroughAKeyAndNeverOvershoots) {
  const Curve curve = Curve::Smooth({{0, 0}, {1, 1}, {1.5f, 9}, {3, 10}, {4, 10}});
  EXPECT_NEAR(curve.At(1) - curve.At(0.999f), curve.At(1.001f) - curve.At(1), 2e-4f);
  // Equal speeds on both sides would also come from a curve that stops at the key, so it must be
  // moving there.
  EXPECT_GT(curve.At(1.001f) - curve.At(1), 1e-3f);
  // The keys do not fall, so a drop between two samples means that the curve has overshot one of
  // them.
  for (float time = 0; time < 4; time += 0.01f) EXPECT_LE(curve.At(time), curve.At(time + 0.01f)) << time;
}

}  // namespace
}  // namespace molarkit
