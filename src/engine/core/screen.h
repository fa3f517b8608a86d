#pragma once

#include "engine/core/math.h"

/// The surface that the game is drawn on. Screen points are in pixels from the lower left corner.
namespace molarkit::Screen {

Vec2i Size();
/// Width over height.
float Aspect();
/// The part that no notch or rounded corner covers.
Rect SafeArea();

/// A rectangle of the screen's shape.
Rect View(Vec2 centre, float halfHeight);
/// Takes screen points into `view`, when that fills the screen.
Affine ToView(const Rect& view);

/// Also makes the whole screen safe.
void Resize(Vec2i size);
void SetSafeArea(const Rect& area);

}  // namespace molarkit::Screen
