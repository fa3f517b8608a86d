/*
 * Calls components phase by phase and carries out destruction. `Enlist` puts a component on the
 * list of each phase it wants, and `Run` walks one list and then drops those that no longer take
 * part. `Doom` only records a node or component, so it can be called from any callback;
 * `DestroyDoomed` later tears down what is due. Lists hold references that turn empty when their
 * object is gone, which is why they are tested before use.
 */
#include "engine/scene/world.h"

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/scheduler.h"

namespace molarkit {

World& World::Get() { return RunState<World>(); }

World::World() { root_.RefreshActivity(); }

void World::Enlist(Component& component) {
  for (size_t phase = 0; phase < lists_.size(); ++phase) {
    const auto bit = Component::Bit(static_cast<Phase>(phase));
    // Picks phases that are wanted but not yet listed: with wanted 0110 and listed 0010, only 0100
    // is added. A component that is switched off and on again is thus not called twice in a pass.
    if (component.wantedPhases_ & ~component.listedPhases_ & bit) {
      component.listedPhases_ |= bit;
      lists_[phase].push_back(component);
    }
  }
}

void World::Run(Phase phase) {
  auto& list = lists_[static_cast<size_t>(phase)];
  const auto bit = Component::Bit(phase);
  const auto takesPart = [bit](const Component& component) { return component.live_ && component.wantedPhases_ & bit; };

  // The size is read afresh each time, so a component enlisted by a callback of this phase still
  // has its turn in the same pass.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].Get();
    if (component && takesPart(*component)) Guarded(component->GetNode(), [&] { Call(*component, phase); });
  }
  std::erase_if(list, [&](const Ref<Component>& component) {
    if (component && takesPart(*component)) return false;
    // Clearing the bit lets `Enlist` add the component again later.
    if (component) component->listedPhases_ &= static_cast<std::uint8_t>(~bit);
    return true;
  });
}

void World::Call(Component& component, Phase phase) {
  if (phase == Phase::Start) {
    // Done before the callback, so that an `OnStart` that throws is not repeated in the next pass.
    component.Leave(Phase::Start);
    return component.OnStart();
  }
  // Layout does not wait for the start, or a new panel would be drawn out of place for a frame.
  if (phase == Phase::Layout) return component.OnLayout();
  // A component that goes live in the middle of the update phase is reached at once but skipped
  // until its start has run.
  if (component.wantedPhases_ & Component::Bit(Phase::Start)) return;
  if (phase == Phase::FixedUpdate) return component.OnFixedUpdate();
  if (phase == Phase::Update) return component.OnUpdate();
  if (phase == Phase::Animate) return component.OnAnimate();
  component.OnLateUpdate();
}

void World::Doom(Node& node, float delay) { doomed_.push_back({node, Time::Now() + delay}); }

void World::Doom(Component& component) { doomedComponents_.push_back(component); }

void World::DestroyDoomed() {
  for (const auto& component : std::exchange(doomedComponents_, {})) {
    if (component) TearDown(*component);
  }
  // Teardown may doom further nodes, so the list is walked by index up to its current end. A node
  // doomed twice, or already gone with its parent, has an empty reference here.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    if (doomed_[i].node && doomed_[i].due <= Time::Now()) TearDown(*doomed_[i].node);
  }
  std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.node; });
}

void World::TearDown(Node& node) {
  node.dormant_ = true;
  node.RefreshActivity();
  for (const auto& component : CreatedComponents(node)) {
    Guarded(component->GetNode(), [&] { component->OnTeardown(); });
  }
  // Frees finished routines while the nodes still exist, since the destructors of their locals may
  // use them.
  Scheduler::Get().Sweep();
  // All components below expire before the first is destroyed, because dropping the tree frees
  // them one after another.
  node.Visit([](const Node& each) {
    for (const auto& component : each.components_) component->Expire();
  });
  // Hands over ownership of the node; the result is discarded, which destroys the whole subtree.
  node.Detach();
}

void World::TearDown(Component& component) {
  Node& node = component.GetNode();
  component.SetEnabled(false);
  if (component.created_) Guarded(node, [&] { component.OnTeardown(); });
  component.StopRoutines();
  Scheduler::Get().Sweep();
  // Destroys the component, so `component` must not be used after this.
  std::erase_if(node.components_, [&](const auto& each) { return each.get() == &component; });
}

// Collects references first, so that callbacks may change the tree while the caller walks the
// result. Components not yet created are left out, and so get no teardown, pause or quit call.
std::vector<Ref<Component>> World::CreatedComponents(const Node& top) {
  std::vector<Ref<Component>> components;
  top.Visit([&](const Node& node) {
    for (const auto& component : node.components_) {
      if (component->created_) components.push_back(*component);
    }
  });
  return components;
}

void World::NotifyPause(bool paused) {
  for (const auto& component : CreatedComponents(root_)) {
    if (component->live_) Guarded(component->GetNode(), [&] { component->OnAppPause(paused); });
  }
}

void World::NotifyQuit() {
  for (const auto& component : CreatedComponents(root_)) {
    Guarded(component->GetNode(), [&] { component->OnAppQuit(); });
  }
}

}  // namespace molarkit
