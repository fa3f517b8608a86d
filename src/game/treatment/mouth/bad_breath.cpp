/*
 * Uses a particle system's emission rate as the measure of how much of a cloud is left, so puffs
 * lower it until it drops to 0. The stench plays an animation and runs the stored action when that
 * completes.
 */
#include "game/treatment/mouth/bad_breath.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"

namespace molarkit {
namespace {

constexpr WearRate kPuff{.amount = 0.1f};
constexpr float kThinnestRate = 1;

}  // namespace

void HoiMieng::StartGame() { _particleSystem->Play(); }

Wear HoiMieng::LamMo() {
  float& rate = _particleSystem->options.rate;
  rate -= kPuff.amount;
  // Snapping to exactly 0 makes the equality test below reliable: 1.05 drops to 0.95 and ends at
  // 0.
  if (rate <= kThinnestRate) rate = 0;
  return {.has = true, .finished = rate == 0};
}

int HoiMieng::PuffsLeft() const { return std::max(1, kPuff.Steps(_particleSystem->options.rate, kThinnestRate)); }

void MuiHoi::OnCreate() {
  anim->onComplete.Connect(*this, [this](std::string_view) {
    if (completeAction_) completeAction_();
  });
}

void MuiHoi::StartGame(Action comple) {
  completeAction_ = std::move(comple);
  anim->Play("1");
}

}  // namespace molarkit
