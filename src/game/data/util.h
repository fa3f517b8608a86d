#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace molarkit {

class Node;

namespace Util {

/// For an image, a sprite renderer, or anything else with a public `color`.
void SetAlpha(auto& drawn, float alpha) { drawn.color.a = alpha; }

inline Vec3 GetPosition(Vec3 pos, float z) { return {pos.x, pos.y, z}; }
/// In the world; z stays.
void SetPosition(Node& tf, float x, float y);
/// In the world; x and y stay.
void SetPositionNewZ(Node& tf, float z);

/// The local position at which `source` has its descendant `childSource` on `target`, and is as deep as `target`.
Vec3 GetLocalMoveToChildSourceSamePosTargetParent(const Node& source, const Node& childSource, const Node& target);

/// Prints nothing.
inline void DebugLog(std::string_view = {}) {}

}  // namespace Util

/// Keeps taps on buttons from reaching the world behind them.
namespace UI_Util {

/// The nodes of the UI under the pointer, front-most first.
std::vector<Node*> GetEventSystemRaycastResults();

/// One of `hits` is on the layer "Ignore Raycast" or on "UI", which is the layer of every UI node that names no other.
bool IsPointerOverUIElement(const std::vector<Node*>& hits);
inline bool IsPointerOverUIElement() { return IsPointerOverUIElement(GetEventSystemRaycastResults()); }

}  // namespace UI_Util
}  // namespace molarkit
