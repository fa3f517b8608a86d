#pragma once

#include "engine/scene/node.h"

namespace molarkit {

class ParticleSystem;

/// Bends the particles of a system onto a moving target, as when coins fly into a purse, and reports their arrival.
class ParticleLockAt final : public Component {
 public:
  Ref<Node> target;
  /// When unset, that of the same node.
  Ref<ParticleSystem> particle;

  /// The share of its start lifetime that a particle has left when it is caught. The pull then grows from nothing to
  /// all of the way during its last `lockAtTime` seconds.
  float lockAtTime = 1;
  /// A caught particle that is this near the target dies.
  float distanceToKill = 0.025f;

  /// Caught particles turn to the target, the faster the greater `drift` is.
  bool isRotation = false;
  float drift = 10;
  /// Degrees, anticlockwise from the right, in which an unturned particle points.
  float deltaAngle = 90;

  /// As each particle ends, with the number that were alive in that frame.
  Signal<int> OnEmitDone;
  /// With 0, as the oldest living particle ends.
  Signal<int> OnTarget;

  /// Of every new particle, in seconds.
  float StartLifetime() const { return startLifetime_; }
  void SetStartLifetime(float seconds);
  void SetTargetTransform(Node* value) { target = value; }

  /// Takes the system, and gives all its particles the longest lifetime that it allows. Runs whenever this is enabled.
  void Init();
  /// Plays the system from `start`, or from the world's origin, towards `end`. A `bursts` above 0 replaces the number
  /// of particles that it emits at once.
  void Emit(const Node* start, Node* end = nullptr, int bursts = 0, bool lookAtTarget = false);

 private:
  void OnEnable() override { Init(); }
  void OnLateUpdate() override;

  float startLifetime_ = 5;
};

}  // namespace molarkit
