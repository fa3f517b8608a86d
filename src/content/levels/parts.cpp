/*
 * Helpers that hang a child node on a parent and give it the components it needs. AddSprite is the
 * base that the shade and the bouncing arrow build on; it names the child after the loaded sprite.
 */
#include "content/levels/parts.h"

#include "game/treatment/arrows.h"

namespace molarkit::content {

SpriteRenderer& AddSprite(Node& parent, std::string_view sprite, int order, Vec2 at) {
  const Sprite* loaded = Sprite::Load(sprite);
  return parent.AddChild(std::string(loaded->Name()), at).Add<SpriteRenderer>(loaded, order);
}

SpriteRenderer& AddShade(Node& parent, int order) {
  constexpr float kWiderThanAnyView = 100;
  SpriteRenderer& shade = AddSprite(parent, "effects/shade", order);
  // Dividing by the sprite's own size makes the result 100 wide whatever the picture: a size of 4
  // gets a scale of 25.
  shade.GetNode().SetLocalScale(kWiderThanAnyView / shade.size);
  return shade;
}

Node& AddTarget(Node& parent, const std::string& tag, Vec2 size, Vec2 at) {
  Node& target = parent.AddChild(tag, at);
  target.tag = tag;
  target.Add<BoxCollider>(size);
  return target;
}

// The ArrowPoint component sits on the target, while the node returned is the new child that it
// points to.
Node& AddArrowPoint(Node& target, Vec2 at) { return *(target.Add<ArrowPoint>().point = target.AddChild("Arrow", at)); }

Node& AddBouncingArrow(Node& parent, Vec2 at) {
  Node& arrow = AddSprite(parent, "effects/arrow", order::kArrow, at).GetNode();
  Arrows::Bounce(arrow);
  return arrow;
}

}  // namespace molarkit::content
