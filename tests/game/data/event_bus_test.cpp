/*
 * Pins down the order in which listeners hear an event, above all when they add or remove
 * listeners during the delivery. Most tests register owners through Listen, call Post and compare
 * the string of names that comes back. A delivery walks the live list by position, which explains
 * the skipped and the late listeners below. Others cover parameters, delivery spread over frames,
 * and the life of the bus itself.
 */
#include "game/data/event_bus.h"

#include "support/engine_test.h"

namespace molarkit {
namespace {

constexpr EventID kEvent = EventID::TaskDone;

class EventBusTest : public EngineTest {
 protected:
  static Component& Make(std::string name) { return Scene().AddChild(std::move(name)).Add<Component>(); }

  /// Notes the owner's name when it is called, and then does `more`.
  void Listen(
      Component& owner, Action more = [] {}) {
    RegisterListener(owner, kEvent, [this, &owner, more] {
      heard_ += owner.GetNode().name;
      more();
    });
  }

  std::string Post() {
    // Cleared before the post, so if a listener throws, heard_ still tells who was reached.
    heard_.clear();
    PostEvent(a_, kEvent);
    return heard_;
  }

  EventDispatcher& bus_ = Scene().AddChild("Bus").Add<EventDispatcher>();
  Component &a_ = Make("A"), &b_ = Make("B"), &c_ = Make("C");
  std::string heard_;
};

TEST_F(EventBusTest, CallsInOrderAndRemovesOneRegistrationAtATime) {
  for (Component* owner : {&a_, &b_, &a_}) Listen(*owner);
  EXPECT_EQ(Post(), "ABA");
  // Takes away the earlier of A's two registrations. C has none, and removing it changes nothing.
  RemoveListener(a_, kEvent);
  RemoveListener(c_, kEvent);
  EXPECT_EQ(Post(), "BA");
}

TEST_F(EventBusTest, AListenerThatRemovesItselfSkipsTheNext) {
  Listen(a_, [&] { RemoveListener(a_, kEvent); });
  Listen(b_);
  Listen(c_);
  // When A leaves position 0, B slides into it and the walk goes on at position 1, which is C.
  EXPECT_EQ(Post(), "AC");
  EXPECT_EQ(Post(), "BC");
}

TEST_F(EventBusTest, ListenersAddedDuringADeliveryHearIt) {
  // Enough additions to make a vector reallocate while A's own callback is still running.
  constexpr int kEnoughToMoveTheList = 40;
  Listen(a_, [&] {
    for (int i = 0; i < kEnoughToMoveTheList; ++i) Listen(b_);
  });
  EXPECT_EQ(Post(), "A" + std::string(kEnoughToMoveTheList, 'B'));
}

TEST_F(EventBusTest, RemovingTheLastListenerEndsTheDelivery) {
  Listen(a_, [&] {
    RemoveListener(a_, kEvent);
    Listen(b_);
    Listen(c_);
  });
  // By position alone C would come next. The delivery stops because the list was empty for a
  // moment, even though it was filled again.
  EXPECT_EQ(Post(), "A");
  EXPECT_EQ(Post(), "BC");
}

TEST_F(EventBusTest, AListenerGoesWithItsOwnerAndItsFailureReachesThePoster) {
  Listen(b_);
  Listen(a_, [] { throw std::runtime_error("broken"); });
  Listen(c_);
  b_.GetNode().Destroy();
  // The destroyed owner is gone after a step, and its listener with it.
  Step();
  EXPECT_THROW(Post(), std::runtime_error);
  EXPECT_EQ(heard_, "A");
}

TEST_F(EventBusTest, HandsOverTheSenderAndTypedParameters) {
  RegisterListener(a_, EventID::UpdateTaskProcess, [&](int progress) { heard_ += std::to_string(progress); });
  RegisterListener(a_, EventID::UpdateTaskProcess,
                   [&](Component& sender, const EventParam&) { heard_ += sender.GetNode().name; });
  PostEvent(c_, EventID::UpdateTaskProcess, 7);
  EXPECT_EQ(heard_, "7C");
  // The first listener takes an int, so a Vec3 fails on delivery and not on registration.
  EXPECT_THROW(PostEvent(c_, EventID::UpdateTaskProcess, Vec3(1)), std::bad_variant_access);
}

TEST_F(EventBusTest, ASpreadDeliveryCallsOneListenerAFrameAndThenEndsItsPost) {
  const EventListener note = [&] { heard_ += '.'; };
  const auto post = std::make_shared<EventContainer>(kEvent, std::vector{note, note}, a_);
  const EventHolder& holder = bus_.eventHolders[kEvent] = {{post}, post, /*endCurrentEvent=*/false};
  // The first listener is called as the routine starts. The two steps then cover the second call
  // and the closing of the post.
  bus_.StartRoutine(bus_.UpdateChanger(kEvent, post->actionList, post->sender, post->param));
  EXPECT_EQ(heard_, ".");
  Step(2);
  EXPECT_EQ(heard_, "..");
  EXPECT_TRUE(holder.endCurrentEvent && holder.eventContainers.empty());
}

TEST_F(EventBusTest, TheFirstBusOutlivesItsSceneAndASecondOneGoes) {
  Scenes::Register(0, {"Next", [](Node& scene) { scene.AddChild("Second").Add<EventDispatcher>(); }});
  Scenes::Load(0);
  Step(2);
  EXPECT_EQ(EventDispatcher::Instance, &bus_);
  EXPECT_EQ(Scenes::Root().Find("Second"), nullptr);
}

TEST_F(EventBusTest, WithoutABusOnlyAPlainPostIsAllowed) {
  bus_.GetNode().Destroy();
  Step();
  PostEvent(a_, kEvent);
  PostEvent(kEvent);
  // Registering or posting with a parameter needs a bus, while the plain posts above pass
  // silently.
  EXPECT_THROW(Listen(a_), std::logic_error);
  EXPECT_THROW(PostEvent(a_, EventID::StartLevel, 1), std::logic_error);
}

}  // namespace
}  // namespace molarkit
