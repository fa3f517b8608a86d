/*
 * Builds a jump from one sideways move over the whole time and two vertical moves of half the time
 * each.
 */
#include "game/treatment/hop.h"

#include "engine/scene/node.h"

namespace molarkit {

Sequence Hop(Node& node, Vec2 to, float peakY, float seconds, Ease ease) {
  return Sequence(node)
      .Join(tween::MoveX(node, to.x, seconds).SetEase(ease))
      .Join(tween::MoveY(node, peakY, seconds / 2).SetEase(ease))
      .Insert(seconds / 2, tween::MoveY(node, to.y, seconds / 2).SetEase(ease));
}

}  // namespace molarkit
