/*
 * Plays tweens and sequences and checks the values they reach and the order of their callbacks.
 * Noting makes callbacks that append a name to the trace, which Calls hands over and empties. Time
 * passes through Step and Play, so a test picks the moment at which it samples a value.
 */
#include "engine/tween/tween.h"

#include "engine/probe.h"

namespace molarkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tweens : public ProbeTest {
 protected:
  Tweens() { Settle(); }
  float X() const { return node_.LocalPosition().x; }
  Action Noting(std::string call) {
    // The name is captured by copy because the callback outlives this call.
    return [this, call] { trace_.push_back(call); };
  }

  Node& node_ = Scene().AddChild("node");
};

TEST_F(Tweens, ReadTheirStartAfterTheDelayEaseOutAndGoOnWhileInactive) {
  tween::MoveX(node_, 20, 1).SetDelay(1).OnComplete(Noting("done"));
  Play(0.5f);
  node_.SetLocalPosition(10, 0).SetActive(false);
  Play(1);
  // At 1.5 s the move is halfway from 10 to 20, and easing out gives 1 - 0.5 x 0.5 = 0.75 of the
  // way. A start read before the delay would give 15.
  EXPECT_NEAR(X(), 17.5f, 0.01f);
  Play(0.6f);
  EXPECT_EQ(X(), 20);
  EXPECT_THAT(Calls(), ElementsAre("done"));
}

TEST_F(Tweens, KillingCompletesOnlyWhenAsked) {
  tween::MoveX(node_, 10, 1).SetId("slide").OnComplete(Noting("killed"));
  tween::Scale(node_, 2, 1).SetDelay(5).OnComplete(Noting("completed"));
  Play(0.5f);
  const float stoppedAt = X();
  tween::KillId("slide");
  // Complete jumps to the end even though the delay of 5 s has not run out.
  tween::Complete(node_);
  EXPECT_EQ(node_.LocalScale(), Vec2(2));
  Play(10);
  EXPECT_EQ(X(), stoppedAt);
  EXPECT_THAT(Calls(), ElementsAre("completed"));
}

TEST_F(Tweens, AZeroLengthTweenAndAnEmptySequenceCompleteOnTheNextUpdate) {
  tween::MoveX(node_, 3, 0).OnComplete(Noting("tween"));
  Sequence(node_).OnComplete(Noting("sequence"));
  EXPECT_THAT(Calls(), IsEmpty());
  Step();
  EXPECT_THAT(Calls(), ElementsAre("tween", "sequence"));
  EXPECT_EQ(X(), 3);
}

TEST_F(Tweens, AYoyoAPunchAndATurnEndExactlyWhereTheyShould) {
  tween::MoveX(node_, 4, 0.5f).SetLoops(2, Loop::Yoyo);
  tween::PunchScale(node_, Vec2(0.3f), 1, 10, 1);
  tween::Rotate(node_.SetLocalRotation(350), 10, 1);
  Play(0.5f);
  EXPECT_NEAR(X(), 4, 0.01f);
  // From 350 to 10 the short way is +20 degrees; half the time covers 0.75 of that, which gives
  // 365 and wraps to 5.
  EXPECT_NEAR(WrapDegrees(node_.LocalRotation()), 5, 0.01f);
  Play(0.6f);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(node_.LocalScale(), Vec2(1));
}

TEST_F(Tweens, CallbacksMayStartAndKillTweensAndDestroyTheTarget) {
  Tween later;
  tween::MoveX(node_, 1, 1).OnComplete([&] {
    later.Kill();
    // Many starts inside a callback test that the running update copes with new tweens; these are
    // dropped because their target is destroyed below.
    for (int i = 0; i < 100; ++i) tween::After(node_, 0, Noting("dropped"));
    tween::After(Scene(), 0, Noting("started"));
    node_.Destroy();
  });
  later = tween::After(Scene(), 1, Noting("killed"));
  Play(2);
  EXPECT_THAT(Calls(), ElementsAre("started"));
}

TEST_F(Tweens, ASequenceKeepsItsOrderEvenWithinOneFrameOrWhenCompleted) {
  for (const bool completed : {false, true}) {
    node_.SetLocalPosition(0, 0);
    Sequence sequence(node_);
    sequence.Append(tween::MoveX(node_, 1, 0.01f)).Join(tween::After(node_, 0.005f, Noting("joined")));
    // Records 1 if the first move has ended and the second has not begun.
    sequence.AppendCall([&] { trace_.push_back(std::to_string(static_cast<int>(X()))); });
    sequence.AppendInterval(0.01f).Append(tween::MoveX(node_, 2, 0.01f)).OnComplete(Noting("done"));
    // The parts last 0.03 s together, so one step of 0.1 s must run them through, still in order.
    completed ? sequence.Complete() : engine_->Step(0.1f);
    EXPECT_THAT(Calls(), ElementsAre("joined", "1", "done"));
    EXPECT_EQ(X(), 2);
  }
}

TEST_F(Tweens, ASequenceMayKillItselfAndThenIgnoresEveryCall) {
  Sequence sequence(node_);
  // Killing by target hits the sequence that is running this very call.
  sequence.AppendCall([&] { tween::Kill(node_); }).AppendCall(Noting("after")).OnComplete(Noting("done"));
  Step(2);
  sequence.AppendInterval(1).AppendCall(Noting("late")).Append(tween::MoveX(node_, 1, 0)).Complete();
  Play(2);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, ASequenceOutlivesTheTargetOfAMember) {
  Node& other = Scene().AddChild("other");
  Sequence sequence(node_);
  sequence.Append(tween::MoveX(other, 1, 1).OnComplete(Noting("dropped")));
  other.Destroy();
  Step(3);
  sequence.AppendCall(Noting("call"));
  Play(1);
  EXPECT_THAT(Calls(), ElementsAre("call"));
}

TEST_F(Tweens, AnExceptionEndsOnlyItsCallback) {
  const Action broken = [] { throw std::runtime_error("broken"); };
  Sequence(node_).AppendCall(broken).Append(tween::MoveX(node_, 1, 0.1f).OnStart(broken)).OnComplete(Noting("done"));
  Play(1);
  EXPECT_THAT(Calls(), ElementsAre("done"));
  EXPECT_EQ(X(), 1);
  // One exception comes from the appended call and one from OnStart; exchange empties the list
  // while counting.
  EXPECT_EQ(std::exchange(exceptions_, {}).size(), 2);
}

}  // namespace
}  // namespace molarkit
