#pragma once

#include "engine/tween/tween.h"

namespace molarkit {

/// A jump to a point of the world, through the height `peakY` half way.
Sequence Hop(Node& node, Vec2 to, float peakY, float seconds, Ease ease = Ease::OutQuad);

}  // namespace molarkit
