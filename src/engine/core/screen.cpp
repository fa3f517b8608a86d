/*
 * Holds the screen's size and safe area, and derives view rectangles and the mapping from pixels
 * from them.
 */
#include "engine/core/screen.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace molarkit::Screen {
namespace {

struct State {
  Vec2i size{1};
  Rect safeArea;
};

}  // namespace

Vec2i Size() { return RunState<State>().size; }
float Aspect() { return static_cast<float>(Size().x) / static_cast<float>(Size().y); }
Rect SafeArea() { return RunState<State>().safeArea; }

// On a screen of 1600 by 800, a half height of 5 gives a view of 20 by 10.
Rect View(Vec2 centre, float halfHeight) { return Rect::Around(centre, Vec2(Aspect(), 1) * (2 * halfHeight)); }
Affine ToView(const Rect& view) { return Affine::From(view.min, 0, view.size / Vec2(Size())); }

void Resize(Vec2i size) {
  // At least one pixel each way, so that `Aspect` and `ToView` never divide by zero.
  RunState<State>().size = {std::max(size.x, 1), std::max(size.y, 1)};
  SetSafeArea({Vec2(0), Vec2(Size())});
}

void SetSafeArea(const Rect& area) { RunState<State>().safeArea = area; }

}  // namespace molarkit::Screen
