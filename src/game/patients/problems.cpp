/*
 * Gives a list of teeth one problem and aims the instruments that treat it. Crack and rot change
 * the tooth's state, while the other problems switch on a mark that belongs to the tooth. The
 * marks are gathered along the way, since some instruments aim at them and not at the teeth.
 */
#include "game/patients/problems.h"

#include "game/treatment/mouth/chipped_tooth.h"
#include "game/treatment/mouth/food_scrap.h"
#include "game/treatment/mouth/gum_points.h"
#include "game/treatment/mouth/sores.h"
#include "game/treatment/mouth/tooth_mark.h"

namespace molarkit {
namespace {

/// What shows the problem on the tooth; nothing where the tooth's own sprite does.
Ref<Component> MarkOf(Problem problem, const Tooth& tooth) {
  // clang-format off
  switch (problem) {
    case Problem::Stain:   return tooth.buaRang;
    case Problem::Plaque:  return tooth.mangBam;
    case Problem::Tartar:  return tooth.caoRang;
    case Problem::Cavity:  return tooth.loSau;
    case Problem::Chip:    return tooth.rangMe;
    case Problem::Scrap:   return tooth.thucAnThua;
    case Problem::Abscess: return tooth.diemViemLoi;
    case Problem::Sore:    return tooth.viemLoiTo;
    default:               return nullptr;
  }
  // clang-format on
}

}  // namespace

void Prescribe(Problem problem, const Teeth& teeth, const Items& instruments) {
  Nodes marks;
  for (const auto& tooth : teeth) {
    if (problem == Problem::Crack) tooth->ChangeState(ToothState::RangNut);
    if (problem == Problem::Rot) tooth->ChangeState(ToothState::RangHong);
    if (problem == Problem::Chip) tooth->SetRangMe();
    // A tooth without this mark is passed over, so three teeth may yield two marks.
    if (const auto mark = MarkOf(problem, *tooth)) marks.emplace_back(mark->GetNode())->SetActive(true);
  }
  // Stains and the like have marks too, but their instruments are still given the teeth.
  const bool worksOnMarks = problem == Problem::Chip || problem == Problem::Scrap;
  for (const auto& instrument : instruments) {
    worksOnMarks ? instrument->SetHintObjectList(marks) : instrument->SetTaget(teeth);
  }
}

}  // namespace molarkit
