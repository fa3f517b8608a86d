/*
 * Turns queued pointer and key events into per-frame state and touch callbacks. `Feed` and
 * `FeedKey` only append; `Update` takes events off the queue, picks the target when a touch begins
 * and keeps it until the release, wherever the pointer goes. The UI is asked before the colliders
 * in the world. All state is in one `State` of the run, and `touched` is a `Ref`, read again
 * between callbacks because they can change it.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>

#include "engine/core/run_state.h"
#include "engine/draw/camera.h"
#include "engine/draw/overlay.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace molarkit::Input {
namespace {

using KeyEvent = std::pair<Key, bool>;

struct State {
  std::deque<PointerEvent> waiting;
  std::vector<KeyEvent> waitingKeys, keys;
  Vec2 pointer{0};
  bool held = false, wentDown = false, wentUp = false, cancelled = false;
  Ref<Node> touched;
};

TouchHandler* AsLiveHandler(Component& component) {
  return component.IsLive() ? dynamic_cast<TouchHandler*>(&component) : nullptr;
}

bool HandlesTouches(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& each) { return AsLiveHandler(*each) != nullptr; });
}

// Does nothing for a null node. The index and the size are read anew on each turn, since a
// callback may add components.
void Tell(const Node* node, void (TouchHandler::*callback)()) {
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    if (TouchHandler* handler = AsLiveHandler(*node->Components()[i])) Guarded(*node, [&] { (handler->*callback)(); });
  }
}

void TakeEvents(State& state) {
  state.keys = std::exchange(state.waitingKeys, {});
  state.wentDown = state.wentUp = false;
  // Stops after the first real press or release, so that a quick tap is not lost within one frame.
  // Of Move, Down, Up, this frame takes the first two and the next frame takes Up. Moves in a row
  // collapse into the last position.
  while (!state.waiting.empty() && !state.wentDown && !state.wentUp) {
    const PointerEvent event = state.waiting.front();
    state.waiting.pop_front();
    state.cancelled = event.type == PointerEvent::Type::Cancel;
    // A cancel has no position of its own, so the pointer stays where it was.
    if (!state.cancelled) state.pointer = event.screenPoint;
    if (event.type == PointerEvent::Type::Move) continue;
    const bool held = event.type == PointerEvent::Type::Down;
    // A second Down during a touch, or an Up without one, changes nothing and does not end the
    // loop.
    state.wentDown = held && !state.held;
    state.wentUp = !held && state.held;
    state.held = held;
  }
}

}  // namespace

Vec2 Pointer() { return RunState<State>().pointer; }
Vec2 PointerInWorld() { return Camera::Main() ? Camera::Main()->ScreenToWorld(Pointer()) : Vec2(0); }
bool IsHeld() { return RunState<State>().held; }
bool WentDown() { return RunState<State>().wentDown; }
bool WentUp() { return RunState<State>().wentUp; }
bool KeyWentUp(Key key) { return std::ranges::count(RunState<State>().keys, KeyEvent(key, false)) > 0; }

std::vector<Node*> UiHitsAt(Vec2 screenPoint) {
  std::vector<Node*> hits;
  const auto overlays = Overlay::InOrder();
  // Goes backwards through the overlays, so that the last in order adds its hits first.
  for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
    Guarded((*overlay)->GetNode(), [&] { (*overlay)->HitTest(Overlay::ScreenToWorld(screenPoint), hits); });
  }
  return hits;
}

Node* TouchTargetAt(Vec2 screenPoint) {
  if (const auto hits = UiHitsAt(screenPoint); !hits.empty()) {
    // Any UI hit blocks the world behind it, even when no ancestor handles touches and the result
    // is null.
    Node* node = hits.front();
    while (node && !HandlesTouches(*node)) node = node->Parent();
    return node;
  }
  if (!Camera::Main()) return nullptr;
  for (const BoxCollider* collider : Physics::OverlapPoint(Camera::Main()->ScreenToWorld(screenPoint))) {
    // Unlike on the UI, ancestors are not asked, and a collider without a handler lets the touch
    // through to the next.
    if (HandlesTouches(collider->GetNode())) return &collider->GetNode();
  }
  return nullptr;
}

Node* Touched() { return RunState<State>().touched.Get(); }

void HandTouchTo(Node& node) {
  // The new node is stored before the old one is told, so `Touched` already gives the new one
  // inside that `OnTouchUp`.
  Tell(std::exchange(RunState<State>().touched, node).Get(), &TouchHandler::OnTouchUp);
  Tell(&node, &TouchHandler::OnTouchDown);
}

void Feed(const PointerEvent& event) { RunState<State>().waiting.push_back(event); }
void FeedKey(Key key, bool down) { RunState<State>().waitingKeys.emplace_back(key, down); }

void Update() {
  State& state = RunState<State>();
  TakeEvents(state);
  if (state.wentDown) {
    state.touched = TouchTargetAt(state.pointer);
    Tell(Touched(), &TouchHandler::OnTouchDown);
  }
  // Asks for the touched node again, since `OnTouchDown` may have handed the touch on.
  if (state.held) Tell(Touched(), &TouchHandler::OnTouchDrag);
  if (state.wentUp) {
    // Cleared before the callbacks, which therefore see no current touch.
    const Node* node = std::exchange(state.touched, nullptr).Get();
    // A tap needs the release to find the same target as the press did, with the hit test made
    // afresh.
    if (!state.cancelled && node == TouchTargetAt(state.pointer)) Tell(node, &TouchHandler::OnTap);
    Tell(node, &TouchHandler::OnTouchUp);
  }
}

}  // namespace molarkit::Input
