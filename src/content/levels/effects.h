#pragma once

#include "engine/scene/node.h"

namespace molarkit {
class Afterglow;
class Camera;
class Item;
class ParticleSystem;
}  // namespace molarkit

namespace molarkit::content {

/// The shared guide arrows.
void AddArrows(Node& scene);
/// The sparkle, the confetti and the burst under every tap.
void AddEffects(Node& scene, Camera& camera);

/// A patch of light of that size in the world, under an item while it or one that it holds lies waiting to be used.
void AddSpotlight(Item& item, Vec2 size);

/// Bits that fly from a working tip while the system plays.
ParticleSystem& AddSpray(Node& tip, std::string_view sprite, Color color = {});
/// The same as a hidden child, which sprays while it is shown.
Afterglow& AddPuff(Node& tip, std::string_view sprite, Color color = {});
/// Hidden foam, which bubbles while it is shown.
Afterglow& AddFoam(Node& parent, Vec2 at);
/// A cloud of bad breath; `rate` is how thick it is.
ParticleSystem& AddCloud(Node& node, float rate);

}  // namespace molarkit::content
