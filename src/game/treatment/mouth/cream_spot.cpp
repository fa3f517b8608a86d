/*
 * Grows a cream spot on a tooth, fades it under the polisher, and then gives its node back to the
 * object pool.
 */
#include "game/treatment/mouth/cream_spot.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/data/object_pool.h"
#include "game/treatment/mouth/tooth.h"

namespace molarkit {

void Spot::OnCreate() { GetNode().SetLocalScale(0); }

void Spot::Show(Tooth& tooth, float delay) {
  render->GetNode().SetActive(true);
  render->color.a = 1;
  curTooth = tooth;
  // Cancels the tooth's scale: 0.5 gives 2, and 0.5 * 2 is 1. A scale of 0 gives 1 instead of a
  // division by zero.
  const auto undo = [](float scale) { return scale > 0 ? 1 / scale : 1; };
  const Vec2 toothScale = tooth.GetNode().WorldScale();
  tween::Scale(GetNode().SetLocalScale(0), Vec2(undo(toothScale.x), undo(toothScale.y)), delay);
}

Wear Spot::RemoveBan() {
  if (!curTooth) return {};
  // Only `has` is passed on, so `finished` comes from the call that releases the node.
  if (render->color.a > 0) return {.has = timer_.WearDown(render->color.a, kPolishing).has};
  render->GetNode().SetActive(false);
  ObjectPool::Instance->ReleaseObject(GetNode());
  return {.finished = true};
}

}  // namespace molarkit
