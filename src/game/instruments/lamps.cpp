/*
 * Turns contact with a tooth mark into curing, and hands each result to Apply. Marks of the wrong
 * kind or stage are refused before any wear is made. Workload is targets times steps for each.
 */
#include "game/instruments/lamps.h"

#include "game/treatment/mouth/chipped_tooth.h"
#include "game/treatment/mouth/tooth_mark.h"

namespace molarkit {
namespace {

constexpr WearRate kCuringFilling{0.05f, 0.1f};

}  // namespace

int DenKhuTrung::Workload() const { return Goal() * kCuringFilling.Steps(); }

bool DenKhuTrung::OnCollide(Node& target) {
  auto* filling = target.Get<VetBan>();
  if (!filling || filling->toothBan != ToothBan::LoSau || !filling->IsDaHoanThanhDoCao()) return false;
  return Apply(filling->RemoveBanByTime(kCuringFilling), target, filling->tooth.Get());
}

int DenKhuTrungRangTram::Goal() const { return RangMe::kPerLevel; }
int DenKhuTrungRangTram::Workload() const { return Goal() * RangMe::kCuring.Steps(); }

bool DenKhuTrungRangTram::OnCollide(Node& target) {
  auto* chip = target.Get<RangMe>();
  if (!chip || chip->doneKhuTrung) return false;
  const Tooth* tooth = target.GetAbove<Tooth>();
  // Without a Tooth above it, the mark itself stands in for the centre.
  return Apply(chip->DuocKhuTrung(), tooth ? *tooth->centerPoint : target, tooth);
}

}  // namespace molarkit
