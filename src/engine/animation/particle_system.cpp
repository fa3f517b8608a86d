/*
 * Emits, moves and draws particles according to `options`. Each frame OnAnimate moves the living
 * particles, drops the dead, and then lets EmitFor add the burst and the steady flow through Emit.
 * `emitting_` tells whether new ones are still due, while `playing_` lasts until the final
 * particle of a run is gone, unless Stop clears both.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/draw/painter.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace molarkit {
namespace {

float Roll(Range range) { return range.min == range.max ? range.min : Random::Real(range.min, range.max); }

/// Rises from 0 to 1 in the first share `in` of a life, and falls to 0 in the last share `out`.
float Envelope(float age, float in, float out) {
  // A length of 0 means no ramp, and keeps the division from failing.
  const auto ramp = [](float at, float length) { return length > 0 ? Eased(Ease::OutQuad, at / length) : 1; };
  return ramp(age, in) * ramp(1 - age, out);
}

}  // namespace

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = emitting_ = burstIsDue_ = true;
  lapTime_ = owed_ = 0;
}

void ParticleSystem::Restart() {
  // Play does nothing while `playing_` is set, so it has to be cleared first.
  Stop();
  Clear();
  Play();
}

void ParticleSystem::Emit(int count) {
  const Affine space = options.worldSpace ? GetNode().ToWorld() : Affine();
  // Particles beyond the maximum are dropped, not kept for later.
  for (; count > 0 && std::ssize(particles_) < options.maxParticles; --count) {
    LiveParticle& particle = particles_.emplace_back();
    const Vec2 corner = options.area / 2.0f;
    particle.position = space * Vec2{Roll({-corner.x, corner.x}), Roll({-corner.y, corner.y})};
    const float speed = Roll(options.speed);
    // The velocity is transformed like a point and the origin taken off again, which leaves the
    // node's turn and scale but not its place.
    particle.velocity = space * Rotated({speed, 0}, Roll(options.direction)) - space.origin;
    particle.rotation = Roll(options.rotation);
    particle.spin = Roll(options.spin);
    particle.size = Roll(options.size);
    particle.life = particle.lifeLeft = Roll(options.life);
    if (!options.sprites.empty()) particle.sprite = Random::Pick(options.sprites);
    if (!options.colors.empty()) particle.color = Random::Pick(options.colors);
  }
}

void ParticleSystem::Draw(Painter& painter) {
  if (particles_.empty()) return;
  // In world space the positions already include the node's transform, so just its scale is still
  // applied, to the sprite's size.
  const Affine space = options.worldSpace ? Affine() : GetNode().ToWorld();
  const Vec2 scale = options.worldSpace ? GetNode().WorldScale() : Vec2(1);
  for (const LiveParticle& particle : particles_) {
    // A life rolled as 0 is skipped before it can divide by zero below.
    if (!particle.sprite || particle.lifeLeft <= 0) continue;
    const float age = 1 - particle.lifeLeft / particle.life;
    const float size = particle.size * Lerp(1.0f, options.endSize, age) * Envelope(age, options.grow, options.shrink);
    const Color fade{.a = Envelope(age, options.fadeIn, options.fadeOut)};
    painter.DrawSprite(*particle.sprite, space * Affine::From(particle.position, particle.rotation, scale * size),
                       color * particle.color * fade);
  }
}

void ParticleSystem::OnEnable() {
  if (options.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnAnimate() {
  // After Stop the remaining particles still need moving, so `playing_` alone does not decide.
  if (!playing_ && particles_.empty()) return;
  const float seconds = options.unscaled ? Time::UnscaledDelta() : Time::Delta();
  // Moving comes before emitting, so new particles are first drawn where they were born, at age 0.
  Move(seconds);
  if (emitting_) EmitFor(seconds);
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Move(float seconds) {
  // Gravity is given in the node's lengths, so it is scaled for the world. The absolute value
  // keeps a flipped node's particles falling downwards.
  const float fall = options.gravity * seconds * (options.worldSpace ? std::abs(GetNode().WorldScale().y) : 1);
  // The exponential makes drag independent of the frame rate: two half steps multiply to the same
  // factor as a whole one.
  const float speedKept = std::exp(-options.drag * seconds);
  for (LiveParticle& particle : particles_) {
    particle.velocity = (particle.velocity - Vec2(0, fall)) * speedKept;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.lifeLeft -= seconds;
  }
  std::erase_if(particles_, [](const LiveParticle& particle) { return particle.lifeLeft <= 0; });
}

void ParticleSystem::EmitFor(float seconds) {
  if (std::exchange(burstIsDue_, false)) Emit(options.burst);
  // At 30 a second and 60 frames a second each frame owes 0.5, so one particle appears every
  // second frame and no fraction is lost.
  owed_ += options.rate * seconds;
  const float due = std::floor(owed_);
  owed_ -= due;
  Emit(static_cast<int>(due));

  lapTime_ += seconds;
  if (lapTime_ < options.duration) return;
  // The time past the end counts towards the next lap. A loop's next burst then comes with the
  // following frame; without a loop, emitting ends here.
  lapTime_ -= options.duration;
  emitting_ = burstIsDue_ = options.loop;
}

}  // namespace molarkit
