/*
 * Wears sores away by contact time, either by fading the sprite or by flattening a node. Both ways
 * end in `Settle`, which hides the part and drops the sprite, so later calls return an empty wear.
 */
#include "game/treatment/mouth/sores.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"

namespace molarkit {
namespace {

constexpr WearRate kUlcer{0.1f, 0.3f};
constexpr WearRate kSwelling{0.1f, 0.1f};
constexpr WearRate kBlister{0.05f, 0.15f};

}  // namespace

Wear Sore::Flatten(Node& part, WearRate rate) {
  Vec2 scale = part.LocalScale();
  // Wears down the height in a local copy, which is then written back; the width is untouched.
  const Wear wear = timer_.WearDown(scale.y, rate);
  return Settle(wear, part.SetLocalScale(scale));
}

Wear Sore::Settle(Wear wear, Node& part) {
  if (wear.finished) {
    part.SetActive(false);
    banSpriteRender = nullptr;
  }
  return wear;
}

Wear ViemLoiTo::RemoveBanByTime() {
  if (!banSpriteRender) return {};
  return Settle(timer_.WearDown(banSpriteRender->color.a, kUlcer), banSpriteRender->GetNode());
}

Wear ViemLoiTo::RemoveBanScaleY() {
  if (!banSpriteRender) return {};
  // Fetched first because `Flatten` may clear `banSpriteRender`, while the swelling's scale is
  // still needed below.
  Node& swelling = *banSpriteRender->GetNode().Parent();
  const Wear wear = Flatten(swelling, kSwelling);
  if (wear.finished) GetNode().SetLocalScale(swelling.LocalScale());
  return wear;
}

Wear MunLuoi::RemoveBanByTime() { return banSpriteRender ? Flatten(banSpriteRender->GetNode(), kBlister) : Wear{}; }

}  // namespace molarkit
