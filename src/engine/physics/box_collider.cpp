/*
 * Tests a collider against points and other colliders by building Box2D polygons in world space on
 * demand. Nothing is cached, so changes to the node, `size` or `offset` count at once. While live,
 * a collider is in the `LiveList` that `Physics` searches.
 */
#include "engine/physics/box_collider.h"

#include <optional>

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/scene/live_list.h"
#include "engine/scene/node.h"

namespace molarkit {
namespace {

// The shapes already hold world coordinates, so Box2D need not move them.
const b2Transform kIdentity({0, 0}, b2Rot(0));

std::optional<b2PolygonShape> WorldShape(const BoxCollider& collider) {
  const Affine& toWorld = collider.GetNode().ToWorld();
  // The axis lengths are the node's world scale: a size of (2, 1) with axes of length 3 and 1
  // gives half extents of (3, 0.5).
  const Vec2 half = collider.size * 0.5f * Vec2(Length(toWorld.x), Length(toWorld.y));
  if (half.x <= 0 || half.y <= 0) return std::nullopt;
  const Vec2 centre = toWorld * collider.offset;
  b2PolygonShape shape;
  shape.SetAsBox(half.x, half.y, {centre.x, centre.y}, std::atan2(toWorld.x.y, toWorld.x.x));
  return shape;
}

}  // namespace

Rect BoxCollider::Bounds() const { return GetNode().ToWorld().Bounds(Rect::Around(offset, size)); }

bool BoxCollider::Contains(Vec2 worldPoint) const {
  // The upright bounds rule out most candidates before a polygon is built.
  if (!Bounds().Contains(worldPoint)) return false;
  const auto shape = WorldShape(*this);
  return shape && shape->TestPoint(kIdentity, {worldPoint.x, worldPoint.y});
}

bool BoxCollider::Overlaps(const BoxCollider& other) const {
  if (!Bounds().Overlaps(other.Bounds())) return false;
  const auto mine = WorldShape(*this), theirs = WorldShape(other);
  return mine && theirs && b2TestOverlap(&*mine, 0, &*theirs, 0, kIdentity, kIdentity);
}

void BoxCollider::OnEnable() { LiveList<BoxCollider>::Add(*this); }
void BoxCollider::OnDisable() { LiveList<BoxCollider>::Remove(*this); }

}  // namespace molarkit
