/*
 * Steers living particles to a target by overwriting their positions late in each frame. Init
 * gives the system one fixed lifetime, Emit places the emitter, stores the target and plays, and
 * OnLateUpdate then pulls each particle harder as its life runs out. The arrival signals fire from
 * that same pass.
 */
#include "base/particle_lock_at.h"

#include <algorithm>

#include <glm/trigonometric.hpp>

#include "engine/animation/particle_system.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace molarkit {
namespace {

/// A particle with no more seconds left than this counts as arrived.
constexpr float kLastMoment = 0.1f;

float Heading(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

}  // namespace

// The range in the options and startLifetime_ are set together, because OnLateUpdate measures the
// remaining life against startLifetime_.
void ParticleLockAt::SetStartLifetime(float seconds) { particle->options.life = startLifetime_ = seconds; }

void ParticleLockAt::Init() {
  if (!particle) particle = GetNode().Require<ParticleSystem>();
  SetStartLifetime(particle->options.life.max);
}

void ParticleLockAt::Emit(const Node* start, Node* end, int bursts, bool lookAtTarget) {
  Node& emitter = GetNode();
  if (lookAtTarget && end) emitter.SetRotation(Heading(end->Position() - emitter.Position()));
  emitter.SetPosition(start ? Vec3(Vec2(start->Position()), emitter.Z()) : Vec3(0));
  target = end;
  if (bursts > 0) particle->options.burst = bursts;
  particle->Play();
}

void ParticleLockAt::OnLateUpdate() {
  if (!target || !particle->IsPlaying()) return;
  GetNode().SetLocalPosition(Vec3(Vec2(GetNode().LocalPosition()), target->Z()));
  const Vec2 inWorld = target->Position();
  // Particle positions are in world space or in the system's own space, and the goal has to be in
  // the same one.
  const Vec2 goal = particle->options.worldSpace ? inWorld : particle->GetNode().ToLocal(inWorld);

  auto& particles = particle->Particles();
  // Taken before the loop ends any particle, so all arrivals in one frame report the same number.
  const int alive = static_cast<int>(particles.size());
  for (size_t i = 0; i < particles.size(); ++i) {
    auto& each = particles[i];
    if (each.lifeLeft < lockAtTime * startLifetime_) {
      // With a lockAtTime of 0.5, the pull is 0 until half a second is left, and 0.5 at a quarter
      // of a second.
      const float pull = std::clamp(1 - each.lifeLeft / lockAtTime, 0.0f, 1.0f);
      each.position = Lerp(each.position, goal, pull);
      if (isRotation) {
        const float turn = WrapDegrees(Heading(goal - each.position) - deltaAngle - each.rotation);
        each.rotation += turn * std::clamp(pull * Time::Delta() * drift, 0.0f, 1.0f);
      }
      // The zero also passes the check below, so the arrival is reported in this frame.
      if (Distance(each.position, goal) <= distanceToKill) each.lifeLeft = 0;
    }
    if (each.lifeLeft > kLastMoment) continue;
    each.lifeLeft = 0;
    OnEmitDone.Emit(alive);
    if (i == 0) OnTarget.Emit(0);
  }
}

}  // namespace molarkit
