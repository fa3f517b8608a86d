#pragma once

#include <vector>

#include "engine/draw/renderer.h"

namespace molarkit {

class Sprite;

/// Each particle draws its own value from a range. A single number is a range too.
struct Range {
  constexpr Range(float value = 0) : min(value), max(value) {}
  constexpr Range(float min, float max) : min(min), max(max) {}
  float min, max;
};

/// Lengths are in the space of the system's node, times in seconds, angles in degrees anticlockwise from the right.
struct ParticleOptions {
  /// Each particle takes one of the sprites, and one of the colours if there are any.
  std::vector<const Sprite*> sprites;
  std::vector<Color> colors;

  /// Particles a second.
  float rate = 0;
  /// Particles at once, at the start of each lap.
  int burst = 0;
  /// How long one lap emits.
  float duration = 1;
  bool loop = false;
  bool playOnEnable = false;
  int maxParticles = 500;

  Range life = 1;
  Range speed = 1;
  Range direction{0, 360};
  /// Multiplies the sprite's own size.
  Range size = 1;
  /// At birth.
  Range rotation = 0;
  /// Degrees a second.
  Range spin = 0;
  /// The size of the rectangle round the node in which particles are born.
  Vec2 area{0};

  /// Acceleration downwards; negative rises.
  float gravity = 0;
  /// The speed falls to 1/e in 1/`drag` seconds.
  float drag = 0;
  /// The shares of its life in which a particle grows from nothing at the start, and shrinks to nothing at the end.
  float grow = 0;
  float shrink = 0;
  /// What the size has been multiplied by at the end of life.
  float endSize = 1;
  /// The shares of its life in which a particle fades in at the start, and out at the end.
  float fadeIn = 0;
  float fadeOut = 0.3f;

  /// Particles stay behind when the node moves. Otherwise they move with it.
  bool worldSpace = false;
  /// Runs on real time, whatever the time scale.
  bool unscaled = false;
};

struct LiveParticle {
  /// In the world or in the node's space, as `ParticleOptions::worldSpace` says.
  Vec2 position{0}, velocity{0};
  float rotation = 0, spin = 0, size = 1;
  float life = 1;
  /// It dies when this runs out.
  float lifeLeft = 1;
  const Sprite* sprite = nullptr;
  Color color;
};

/// Emits and moves particles. Deactivating it stops it and removes them.
class ParticleSystem final : public Renderer {
 public:
  explicit ParticleSystem(ParticleOptions options, int order = 0) : Renderer(order), options(std::move(options)) {}

  ParticleOptions options;

  /// Starts emitting, as soon as it is live. No effect while it is playing.
  void Play();
  /// Removes all particles and starts anew.
  void Restart();
  /// Stops emitting; the particles live out their lives.
  void Stop() { emitting_ = playing_ = false; }
  /// Removes all particles.
  void Clear() { particles_.clear(); }
  /// Adds that many particles now.
  void Emit(int count);

  /// It is emitting, or has ended by itself and still has particles. False once it is stopped.
  bool IsPlaying() const { return playing_; }

  /// The living particles, oldest first. Code may steer them.
  std::vector<LiveParticle>& Particles() { return particles_; }

  void Draw(Painter& painter) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;
  void Move(float seconds);
  void EmitFor(float seconds);

  std::vector<LiveParticle> particles_;
  float lapTime_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that `rate` has made due.
  bool burstIsDue_ = false;
  bool emitting_ = false;
  bool playing_ = false;
};

}  // namespace molarkit
