/*
 * Wears tartar and plaque off teeth on contact. Each tool accepts one kind of mark and passes the
 * result of RemoveBanByTime to Apply. Both workloads use the same rate as the wear itself, so
 * changing `kCleaning` keeps the two in step.
 */
#include "game/instruments/cleaners.h"

#include "game/treatment/mouth/tooth_mark.h"

namespace molarkit {
namespace {

constexpr WearRate kCleaning{0.05f, 0.15f};

}  // namespace

int MayTayCaoRang::Workload() const { return Goal() * kCleaning.Steps(); }
int MayXitMangBam::Workload() const { return Goal() * kCleaning.Steps(); }

bool MayTayCaoRang::OnCollide(Node& target) {
  auto* tartar = target.Get<VetBan>();
  if (!tartar || tartar->toothBan != ToothBan::CaoRang) return false;
  return Apply(tartar->RemoveBanByTime(kCleaning), *point, tartar->tooth.Get());
}

bool MayXitMangBam::OnCollide(Node& target) {
  auto* plaque = target.Get<VetBan>();
  if (!plaque || plaque->toothBan != ToothBan::MangBam) return false;
  return Apply(plaque->RemoveBanByTime(kCleaning), target, plaque->tooth.Get());
}

}  // namespace molarkit
