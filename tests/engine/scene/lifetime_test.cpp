/*
 * Checks the order of the phases within a frame, and what becomes of components, nodes, signals
 * and delayed work when they are disabled or destroyed. Probes write the calls they get to one
 * shared trace, and Calls empties it while returning it, so an expectation covers just what came
 * since the previous look. Calls that come in every frame are traced only if the probe's reactions
 * name them. Frames pass only when a test steps or plays the engine.
 */
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/probe.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/tween/tween.h"

namespace molarkit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Lifetime = ProbeTest;
using Frame = ProbeTest;

Routine NoteEachPhase(Probe& probe) {
  co_await NextFrame();
  probe.Note("routine");
  co_await EndOfFrame();
  probe.Note("end of frame");
}

Routine NoteSoon(Probe& probe, std::string call) {
  co_await NextFrame();
  probe.Note(call);
}

TEST_F(Frame, RunsItsPhasesInOrder) {
  Probe& a = AddProbe("a");
  Settle();
  a.on = {{"fixed", {}}, {"update", {}}, {"animate", {}}, {"late", {}}};
  // Destruction waits for the end of the frame, so a still goes through the phases of the step
  // below, and work given to it after this line still runs.
  a.GetNode().Destroy();
  tween::After(a, 0, [&] { a.Note("tween"); });
  a.Invoke("call", 0, [&] { a.Note("call"); });
  a.StartRoutine(NoteEachPhase(a));
  AddProbe("b");
  Calls();

  Step();
  EXPECT_THAT(Calls(), ElementsAre("a.fixed", "b.start", "a.update", "a.routine", "a.call", "a.tween", "a.animate",
                                   "a.late", "a.end of frame", "a.disable", "a.teardown"));
}

TEST_F(Frame, IsCappedButTheWallClockIsNot) {
  const WallTime before = Time::Wall();
  engine_->Step(30);
  EXPECT_EQ(Time::Delta(), Time::kLongestFrame);
  EXPECT_NEAR(Time::WallSecondsSince(before), 30, 1e-3);
}

TEST_F(Frame, AtTimeScaleZeroOnlyUnscaledThingsGoOn) {
  Probe& a = AddProbe("a");
  Settle();
  Time::SetScale(0);
  // Naming a call without an action is enough to have it traced, so the missing a.fixed shows that
  // physics steps stand still.
  a.on["fixed"];
  a.Invoke("call", 0.1f, [&] { a.Note("call"); });
  tween::After(a, 0.1f, [&] { a.Note("scaled"); });
  tween::After(a, 0.1f, [&] { a.Note("unscaled"); }).Unscaled();
  a.StartRoutine(NoteSoon(a, "frame"));
  MainThreadQueue::Enqueue([&] { a.Note("queue"); });
  Play(1);
  EXPECT_THAT(Calls(), ElementsAre("a.queue", "a.frame", "a.unscaled"));
}

TEST_F(Frame, ASeedRepeatsARun) {
  const auto run = [this] {
    Restart();
    Play(1);
    return std::tuple(Random::Int(0, 1 << 30), Random::Real(0, 1), Time::Wall());
  };
  EXPECT_EQ(run(), run());
}

TEST_F(Frame, WhatTheQueueEnqueuesWaitsForTheNextPass) {
  Probe& a = AddProbe("a");
  Settle();
  // The inner call is queued while the queue is being run, so it waits for the second step. The
  // one that throws must not hold up the one after it.
  MainThreadQueue::Enqueue([&] { MainThreadQueue::Enqueue([&] { a.Note("third"); }); });
  MainThreadQueue::Enqueue([] { throw std::runtime_error("broken"); });
  MainThreadQueue::Enqueue([&] { a.Note("second"); });
  Step();
  EXPECT_THAT(Calls(), ElementsAre("a.second"));
  Step();
  EXPECT_THAT(Calls(), ElementsAre("a.third"));
  EXPECT_THAT(std::exchange(exceptions_, {}), ElementsAre(HasSubstr("broken")));
}

TEST_F(Frame, AnExceptionIsLoggedWithThePathAndEndsOnlyItsCallback) {
  Node& room = Scene().AddChild("room");
  // Following an empty Ref throws. The rest of this callback is lost, but b, later in the tree,
  // must still get its update.
  AddProbe("a", room).on["update"] = [] { Ref<Node>()->SetActive(false); };
  AddProbe("b", room).on["update"];
  Step();
  EXPECT_EQ(Calls().back(), "b.update");
  EXPECT_THAT(std::exchange(exceptions_, {}), ElementsAre(HasSubstr("room/a: ")));
}

TEST_F(Lifetime, ATemplateIsCompleteBeforeAnythingRunsAndInactivePartsWait) {
  Node& top = Scene().Spawn("top", [this](Node& node) {
    AddProbe("a", node).on["update"];
    AddProbe("hidden", node).GetNode().SetActive(false);
    AddProbe("off", node).SetEnabled(false);
    EXPECT_THAT(trace_, IsEmpty());
  });
  // The component on the inactive node has not even had its create call, while the disabled one is
  // created but not enabled.
  EXPECT_THAT(Calls(), ElementsAre("a.create", "a.enable", "off.create"));
  Step();
  EXPECT_THAT(Calls(), ElementsAre("a.start", "a.update"));

  top.Find("a")->SetActive(false);
  top.Find("hidden")->SetActive(true);
  Step();
  EXPECT_THAT(Calls(), ElementsAre("a.disable", "hidden.create", "hidden.enable", "hidden.start"));
  top.Find("a")->SetActive(true);
  Step();
  EXPECT_THAT(Calls(), ElementsAre("a.enable", "a.update"));
}

TEST_F(Lifetime, AComponentMadeInMidFrameStartsBeforeItsFirstUpdate) {
  Probe& a = AddProbe("a");
  Settle();
  a.on["update"] = [&] {
    AddProbe("b").on = {{"update", {}}, {"late", {}}};
    a.SetEnabled(false);
  };
  Step(2);
  // b is made during the first frame's update and starts in the second, so it gets no late call in
  // the first: two steps give it one update and one late.
  EXPECT_THAT(Calls(), ElementsAre("a.update", "b.create", "b.enable", "a.disable", "b.start", "b.update", "b.late"));
}

TEST_F(Lifetime, AnyCallbackMayDestroyItsOwnTreeAndAllThatItOwnsGoesWithIt) {
  for (const std::string call : {"create", "enable", "start", "fixed", "update", "late", "routine", "call", "tween"}) {
    SCOPED_TRACE(call);
    Ref<Probe> probe;
    const Ref<Node> top = Scene().Spawn("top", [&](Node& node) {
      probe = AddProbe("a", node);
      probe->on[call] = [&] {
        probe->GetNode().Destroy();
        node.Destroy();
        // Destroying a node twice, or the parent of one that is already going, must still lead to
        // a single teardown.
        node.Destroy();
        EXPECT_TRUE(probe->IsLive() || call == "create") << "destruction waits for the end of the frame";
      };
    });
    probe->StartRoutine(NoteSoon(*probe, "routine"));
    probe->Invoke("now", 0, [&] { probe->Note("call"); });
    tween::After(*probe, 0, [&] { probe->Note("tween"); });
    probe->Invoke("later", 0.5f, [] { ADD_FAILURE(); });
    tween::MoveX(*top, 1, 0.5f).OnComplete([] { ADD_FAILURE(); });
    // The scene outlives the probe, so only OwnedBy ties this tween to it. Like the two before, it
    // would end at 0.5 seconds, within the second that is played.
    tween::MoveX(Scene(), 0, 0.5f).OwnedBy(*probe).OnComplete([] { ADD_FAILURE(); });
    Play(1);

    EXPECT_FALSE(top);
    EXPECT_FALSE(probe);
    EXPECT_THAT(Calls(), testing::Contains("a.teardown").Times(1));
  }
}

TEST_F(Lifetime, TeardownMayDestroyOthersAndStillSeesItsTree) {
  const Ref<Probe> parent = AddProbe("parent"), child = AddProbe("child", parent->GetNode()), other = AddProbe("other");
  Settle();
  child->on["teardown"] = [&] {
    EXPECT_TRUE(parent);
    // The parent is already being destroyed and must not be torn down twice, while other is newly
    // condemned and still goes within the same step.
    parent->GetNode().Destroy();
    other->GetNode().Destroy();
  };
  parent->GetNode().Destroy();
  Step();
  EXPECT_THAT(Calls(), ElementsAre("parent.disable", "child.disable", "parent.teardown", "child.teardown",
                                   "other.disable", "other.teardown"));
  EXPECT_FALSE(other);
}

TEST_F(Lifetime, ADelayedDestructionSparesAChildThatWasMovedAway) {
  const Ref<Node> parent = Scene().AddChild("parent"), child = parent->AddChild("child");
  parent->Destroy(1);
  Play(0.9f);
  // The child leaves at 0.9 of the 1 second: what goes with the parent is settled when the time is
  // up, not when Destroy is called.
  child->SetParent(Scene());
  EXPECT_TRUE(parent);
  Play(0.2f);
  EXPECT_FALSE(parent);
  EXPECT_TRUE(child);
}

TEST_F(Lifetime, ListenersMayChangeOrDestroyASignalWhileItIsEmitted) {
  Probe &a = AddProbe("a"), &b = AddProbe("b"), &c = AddProbe("c"), &gone = AddProbe("gone");
  auto signal = std::make_unique<Signal<>>();
  signal->Connect(gone, [] { ADD_FAILURE(); });
  // The first live listener drops b, adds another for itself and frees the signal. The running
  // emission must still reach c, but neither b nor the new listener.
  signal->Connect(a, [&] {
    signal->Disconnect(b);
    signal->Connect(a, [] { ADD_FAILURE(); });
    signal.reset();
  });
  signal->Connect(b, [] { ADD_FAILURE(); });
  signal->Connect(c, [&] { c.Note("heard"); });
  gone.GetNode().Destroy();
  Settle();
  signal->Emit();
  EXPECT_THAT(Calls(), ElementsAre("c.heard"));
}

TEST_F(Lifetime, AListenerThatThrowsIsLoggedAndTheOthersStillHear) {
  Probe &a = AddProbe("a"), &b = AddProbe("b");
  Settle();
  Signal<> signal;
  signal.Connect(a, [] { throw std::runtime_error("toothache"); });
  signal.Connect(b, [&] { b.Note("heard"); });
  // Logging the first failure makes this listener throw too. That exception must not be logged in
  // turn, or it would call the listener again without end.
  Log::OnLine().Connect(b, [](LogLevel, std::string_view) { throw std::runtime_error("a broken log"); });
  signal.Emit();
  Log::OnLine().Disconnect(b);
  EXPECT_THAT(Calls(), ElementsAre("b.heard"));
  EXPECT_THAT(std::exchange(exceptions_, {}), ElementsAre(a.Path() + ": toothache"));
}

TEST_F(Lifetime, PausingIsToldOnceAndQuittingComesBeforeAnyTeardown) {
  AddProbe("a").on["teardown"] = [] { EXPECT_TRUE(Application::IsQuitting()); };
  AddProbe("kept", Scenes::Persistent());
  Settle();
  for (const bool paused : {true, true, false}) engine_->SetPaused(paused);
  EXPECT_THAT(Calls(), ElementsAre("kept.pause", "a.pause", "kept.resume", "a.resume"));
  engine_.reset();
  // The persistent scene comes first in pausing and quitting but is torn down last.
  EXPECT_THAT(Calls(), ElementsAre("kept.quit", "a.quit", "a.disable", "a.teardown", "kept.disable", "kept.teardown"));
}

}  // namespace
}  // namespace molarkit
