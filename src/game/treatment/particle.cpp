/*
 * Reuses a fixed set of particle systems instead of spawning new ones, so a new burst takes over
 * from one still playing.
 */
#include "game/treatment/particle.h"

#include "engine/animation/particle_system.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "game/data/sound_manager.h"

namespace molarkit {

void Particle::OnCreate() {
  // The first instance stays; a later one destroys itself before it touches the shared pointer.
  if (Instance) return GetNode().Destroy();
  for (const Node* child : winParticlesTf->Children()) winParticles_.push_back(child->Require<ParticleSystem>());
  Instance = this;
  if (objParent) GetNode().SetParent(*objParent);
}

void Particle::Play(Vec2 pos) {
  SoundManager::Instance->PlaySound(SoundType::Particle);
  for (const auto& system : particleSystems) {
    system->GetNode().SetPosition(Vec3(pos, -5));
    system->Restart();
  }
}

void Particle::PlayWinLevel() {
  for (const auto& system : winParticles_) {
    // StopParticleWin hides these nodes, so each has to be active again before it plays.
    system->GetNode().SetActive(true);
    system->Play();
    Log::Info("PlayWinLevel");
  }
}

void Particle::StopParticleWin() {
  for (const auto& system : winParticles_) system->GetNode().SetActive(false);
}

void Touch::OnUpdate() {
  if (!Input::WentDown()) return;
  touchPs->GetNode().SetPosition(Vec3(cam->ScreenToWorld(Input::Pointer()), 0));
  touchPs->Restart();
}

}  // namespace molarkit
