#pragma once

#include <vector>

#include "engine/core/math.h"

namespace molarkit {

class Node;

struct PointerEvent {
  /// `Cancel` ends a touch without a tap, as when the window loses the focus.
  enum class Type { Down, Move, Up, Cancel };
  Type type;
  Vec2 screenPoint{0};
};

enum class Key { Space };

/// The one pointer, a finger or the mouse's left button, and the one key that developers use.
namespace Input {

/// In screen pixels.
Vec2 Pointer();
/// Through the main camera.
Vec2 PointerInWorld();
bool IsHeld();
/// In this frame.
bool WentDown();
bool WentUp();
bool KeyWentUp(Key key);

/// The nodes of the UI that block the finger at a point, front-most first.
std::vector<Node*> UiHitsAt(Vec2 screenPoint);
/// The node whose `TouchHandler` a touch at that point would go to. On the UI that is the front-most hit or its nearest
/// ancestor that has one; elsewhere it is the front-most collider that has one.
Node* TouchTargetAt(Vec2 screenPoint);
/// The node that has the current touch, or null.
Node* Touched();
/// Takes the current touch from its node, which gets `OnTouchUp`, and lets it begin on `node`.
void HandTouchTo(Node& node);

// For the window, the tests and the bot. A frame takes at most one press or release; the rest wait their turn.
void Feed(const PointerEvent& event);
void FeedKey(Key key, bool down);

/// Takes this frame's events and makes the touch callbacks. The engine calls it.
void Update();

}  // namespace Input
}  // namespace molarkit
