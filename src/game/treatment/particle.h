#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

class Camera;
class ParticleSystem;

/// The sparkle of a finished piece of work, and the confetti of a finished level.
class Particle final : public Component {
 public:
  static inline Ref<Particle> Instance;

  Ref<Node> objParent;
  std::vector<Ref<ParticleSystem>> particleSystems;
  /// Each child carries one win effect.
  Ref<Node> winParticlesTf;

  void Play(Vec2 pos);
  void PlayWinLevel();
  void StopParticleWin();

 private:
  void OnCreate() override;

  std::vector<Ref<ParticleSystem>> winParticles_;
};

/// A little burst wherever the screen is touched.
class Touch final : public Component {
 public:
  Ref<ParticleSystem> touchPs;
  Ref<Camera> cam;

 private:
  void OnUpdate() override;
};

}  // namespace molarkit
