/*
 * Checks when routines go on, stop and fail. Outer awaits Inner, which waits one second, so the
 * notes inner, waited and outer show how far the nested pair has come. Reactions hung on those
 * notes run inside the routine itself, which lets a test stop it, throw, or start others from
 * within.
 */
#include "engine/core/time.h"
#include "engine/probe.h"

namespace molarkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Routines : public ProbeTest {
 protected:
  Routines() { Settle(); }
  Probe& a_ = AddProbe("a");
};

Routine Inner(Probe& probe) {
  probe.Note("inner");
  co_await Seconds(1);
  probe.Note("waited");
}

// Parameters live in the coroutine's frame, so the shared pointer's count shows when that frame is
// freed.
Routine Outer(Probe& probe, std::shared_ptr<int> /*held*/ = {}) {
  co_await Inner(probe);
  probe.Note("outer");
}

Routine NoteWhen(Probe& probe, std::function<bool()> condition) {
  co_await Until(condition);
  probe.Note("passed");
}

TEST_F(Routines, RunAtOnceToTheFirstWaitAndGoOnWhenItIsOver) {
  const RoutineHandle handle = a_.StartRoutine(Outer(a_));
  EXPECT_THAT(Calls(), ElementsAre("a.inner"));
  a_.SetEnabled(false);
  // At 60 steps to the second, 59 fall just short of the wait. Disabling the component does not
  // stop its routine.
  Step(59);
  EXPECT_THAT(Calls(), ElementsAre("a.disable"));
  Step();
  EXPECT_THAT(Calls(), ElementsAre("a.waited", "a.outer"));
  EXPECT_FALSE(handle.IsRunning());

  a_.StartRoutine(NoteWhen(a_, [] { return true; }));
  EXPECT_THAT(Calls(), ElementsAre("a.passed"));
}

TEST_F(Routines, EndWithWhatTheyAwaitWhenTheNodeIsDeactivatedAndFreeTheirLocals) {
  const auto held = std::make_shared<int>();
  a_.StartRoutine(Outer(a_, held));
  Scene().SetActive(false);
  // On an inactive node a routine does not even begin, so no second inner is traced.
  EXPECT_FALSE(a_.StartRoutine(Outer(a_)).IsRunning());
  Scene().SetActive(true);
  Play(2);
  EXPECT_THAT(Calls(), ElementsAre("a.inner", "a.disable", "a.enable"));
  EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Routines, MayStopThemselvesFromWithinAnInnerRoutine) {
  RoutineHandle handle;
  // Deactivating the node has to be the last way, since no routine starts on an inactive node.
  const std::vector<Action> ways{[&] { handle.Stop(); }, [&] { a_.StopRoutines(); },
                                 [&] { a_.GetNode().SetActive(false); }};
  for (const Action& stop : ways) {
    a_.on["waited"] = stop;
    handle = a_.StartRoutine(Outer(a_));
    Play(2);
    EXPECT_THAT(Calls(), testing::AllOf(testing::Contains("a.waited"), testing::Not(testing::Contains("a.outer"))));
  }
}

TEST_F(Routines, OneThatIsStoppedByItsOwnConditionOrByAnEarlierRoutineDoesNotGoOn) {
  RoutineHandle self, later;
  self = a_.StartRoutine(NoteWhen(a_, [&] {
    if (Time::Frame() < 5) return false;
    // A routine stopped inside its own condition must not go on although the condition then
    // returns true. Nor may the later one, whose condition holds in the same frame.
    self.Stop();
    later.Stop();
    return true;
  }));
  later = a_.StartRoutine(NoteWhen(a_, [] { return Time::Frame() >= 5; }));
  Play(1);
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Routines, MayStartManyOthersWhileTheyRun) {
  Probe& b = AddProbe("b");
  a_.on["waited"] = [&] {
    for (int i = 0; i < 100; ++i) b.StartRoutine(Inner(b));
  };
  a_.StartRoutine(Outer(a_));
  Play(2.5f);
  EXPECT_THAT(Calls(), testing::Contains("b.waited").Times(100));
}

TEST_F(Routines, AnExceptionEndsTheWholeRoutineAndNoOther) {
  Probe& b = AddProbe("b");
  Settle();
  a_.on["waited"] = [] { throw std::runtime_error("broken"); };
  a_.StartRoutine(Outer(a_));
  b.StartRoutine(Outer(b));
  Play(2);
  EXPECT_THAT(Calls(), ElementsAre("a.inner", "b.inner", "a.waited", "b.waited", "b.outer"));
  EXPECT_THAT(std::exchange(exceptions_, {}), ElementsAre(HasSubstr("a: broken")));
}

TEST_F(Routines, DelayedCallsOutliveDeactivationAndAreCancelledByName) {
  a_.Invoke("first", 1, [&] {
    EXPECT_FALSE(a_.IsInvoking("first"));
    // Cancelling by name removes both pending calls, even the one due at this same time. The
    // twenty made below are due at 2 seconds, between the looks at 1.5 and 2.5.
    a_.CancelInvoke("second");
    for (int i = 0; i < 20; ++i) a_.Invoke("third", 1, [&] { a_.Note("third"); });
    a_.Note("first");
  });
  a_.Invoke("second", 1, [] { ADD_FAILURE(); });
  a_.Invoke("second", 2, [] { ADD_FAILURE(); });
  a_.GetNode().SetActive(false);
  Play(1.5f);
  EXPECT_THAT(Calls(), ElementsAre("a.disable", "a.first"));
  Play(1);
  EXPECT_EQ(Calls().size(), 20);
}

}  // namespace
}  // namespace molarkit
