/*
 * Turns the screen's safe area into the anchors of a UI rectangle, as fractions of the screen. One
 * component compares the screen size in each late update and fits again after a change; the other
 * fits once and keeps the exact fractions.
 */
#include "base/safe_area.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/data/debug_mode.h"

namespace molarkit {
namespace {

/// The anchors beside a notch.
constexpr float kLeftMargin = 0.035f;
constexpr float kRightMargin = 0.975f;

}  // namespace

void SafeArea::OnCreate() {
  if (GetNode().Get<RectTransform>()) return;
  Log::Error("Cannot apply the safe area: {} has no UI rectangle", GetNode().name);
  SetEnabled(false);
  GetNode().Destroy();
}

void SafeArea::Refresh() {
  // The old size starts at zero, so the first call on a real screen does the fit.
  if (std::exchange(lastScreenSize_, Screen::Size()) == Screen::Size()) return;
  const Vec2 screen = Screen::Size();
  // Stored before an axis is widened to the full screen, so LastSafeArea gives the screen's own
  // area.
  Rect area = lastSafeArea_ = Screen::SafeArea();
  for (const int axis : {0, 1}) {
    if (axis == 0 ? ConformX : ConformY) continue;
    area.min[axis] = 0;
    area.size[axis] = screen[axis];
  }

  // Keeps the divisions from dividing by zero.
  if (screen.x >= 1 && screen.y >= 1) {
    Vec2 min = area.min / screen, max = area.Max() / screen;
    // A left inset of 100 pixels on a width of 2000 gives 0.05, which becomes 0.035.
    if (min.x > 0) min.x = kLeftMargin;
    if (max.x < 1) max.x = kRightMargin;
    if (std::min({min.x, min.y, max.x, max.y}) >= 0) GetNode().Require<RectTransform>().SetAnchors(min, max);
  }
  if (Logging || DebugMode::IsOn()) {
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", GetNode().name,
              area.min.x, area.min.y, area.size.x, area.size.y, screen.x, screen.y);
  }
}

void T_NotchCheck::OnCreate() {
  const Vec2 screen = Screen::Size();
  const Rect area = Screen::SafeArea();
  GetNode().Require<RectTransform>().SetAnchors(area.min / screen, area.Max() / screen);
}

}  // namespace molarkit
