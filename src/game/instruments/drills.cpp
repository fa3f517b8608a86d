/*
 * Drills cavities in two stages, where the cavity's own state decides which drill may work on it.
 * An accepted contact passes its wear to Apply, and the workload adds up the steps of that stage
 * over the target teeth.
 */
#include "game/instruments/drills.h"

#include "game/treatment/mouth/tooth_mark.h"

namespace molarkit {
namespace {

int DrillSteps(const Teeth& teeth, RangSauState stage) {
  int steps = 0;
  for (const auto& tooth : teeth) steps += tooth->loSau->DrillSteps(stage);
  return steps;
}

}  // namespace

int KhoanLoSau1::Workload() const { return DrillSteps(toothTargets, RangSauState::DaKhoan1); }
int KhoanLoSau2::Workload() const { return DrillSteps(toothTargets, RangSauState::DaKhoan2); }

bool KhoanLoSau1::OnCollide(Node& target) {
  auto* cavity = target.Get<VetBan>();
  if (!cavity || cavity->toothBan != ToothBan::LoSau || !cavity->RangSauNothing()) return false;
  // The constructor names no sound for this drill, so an accepted contact starts it here.
  PlaySound(SoundType::KhoanLoSau1);
  return Apply(cavity->Khoan(), *point, cavity->tooth.Get());
}

bool KhoanLoSau2::OnCollide(Node& target) {
  auto* cavity = target.Get<VetBan>();
  if (!cavity || cavity->toothBan != ToothBan::LoSau || !cavity->IsDaKhoan1()) return false;
  return Apply(cavity->Khoan2(), *point, cavity->tooth.Get());
}

}  // namespace molarkit
