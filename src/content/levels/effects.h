#pragma once

#include "engine/scene/node.h"

namespace molarkit {
class Afterglow;
class Camera;
class ParticleSystem;
}  // namespace molarkit

namespace molarkit::content {

/// The shared guide arrows.
void AddArrows(Node& scene);
/// The sparkle, the confetti and the burst under every tap.
void AddEffects(Node& scene, Camera& camera);

/// Bits that fly from a working tip while the system plays.
ParticleSystem& AddSpray(Node& tip, std::string_view sprite, Color color = {});
/// The same as a hidden child, which sprays while it is shown.
Afterglow& AddPuff(Node& tip, std::string_view sprite, Color color = {});
/// Hidden foam, which bubbles while it is shown.
Afterglow& AddFoam(Node& parent, Vec2 at);
/// A cloud of bad breath; `rate` is how thick it is.
ParticleSystem& AddCloud(Node& node, float rate);

}  // namespace molarkit::content
