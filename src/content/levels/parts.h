#pragma once

#include <string>

#include "content/levels/layout.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/node.h"
#include "game/treatment/sorting_order.h"

/// The small pieces that all templates of a level are made of.
namespace molarkit::content {

/// A child that shows a sprite.
SpriteRenderer& AddSprite(Node& parent, std::string_view sprite, int order, Vec2 at = Vec2(0));

/// A dark sheet over the whole view.
SpriteRenderer& AddShade(Node& parent, int order);

/// A child that instruments can find: it has a collider, and `tag` is its name as well.
Node& AddTarget(Node& parent, const std::string& tag, Vec2 size, Vec2 at = Vec2(0));

/// Says that a guide arrow for `target` stands at that point of it.
Node& AddArrowPoint(Node& target, Vec2 at);

/// An arrow of its own, which bounces for as long as it is active.
Node& AddBouncingArrow(Node& parent, Vec2 at);

}  // namespace molarkit::content
