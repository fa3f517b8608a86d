#include "playtest/task_plan.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/game_sprites.h"
#include "game/instruments/suction_tube.h"
#include "game/patients/magnifier_levels.h"
#include "game/patients/scan_levels.h"
#include "game/patients/sets.h"
#include "game/patients/tube_levels.h"
#include "playtest/run.h"

namespace molarkit::playtest {
namespace {

/// A step of a flow's own, after so many of its trays.
struct OwnStep {
  size_t afterTrays;
  PlannedTask task;
};

template <class Flow>
bool Is(const DentistManagerBase& level) {
  return dynamic_cast<const Flow*>(&level) != nullptr;
}

bool IsOnATray(const DentistManagerBase& level, const Item* item) {
  for (const ItemsOnKhay& tray : level.itemsOnKhays) {
    if (std::ranges::count(tray.items, item, &Ref<Item>::Get) > 0) return true;
  }
  return false;
}

std::vector<OwnStep> OwnStepsOf(const DentistManagerBase& level) {
  using enum ItemType;
  // Three sets show a task until their next tray replaces it: that of a magnifier that lies on a later tray, and that
  // of the scan, whose probe has a tray of its own.
  if (Is<Dentis_Set1>(level)) return {{0, {KinhLup, true}}};
  if (Is<Dentis_Set2>(level)) return {{1, {Scanner, true}}};
  if (Is<Dentis_Set6>(level)) return {{0, {OngPhongDai, true}}};
  if (Is<Dentist_Bunny_Manager>(level)) return {{0, {Scanner}}};
  if (Is<Dentist_CaSau_Manager>(level)) return {{1, {Scanner}}};
  if (Is<Dentist_Monkey_Manager>(level)) return {{1, {OngPhongDai}}, {2, {Scanner}}};
  if (Is<TongueFirstLevel>(level)) return {{0, {KinhLup}}};
  if (Is<Dentist_GauTruc_Manager>(level)) return {{1, {KinhLup}}};
  if (Is<MouthLastLevel>(level)) return {{2, {OngPhongDai}}};
  // A tube that a tray brings has no step of its own.
  if (const auto* tube = dynamic_cast<const TubeLevel*>(&level); tube && !IsOnATray(level, tube->ongHut.Get())) {
    return {{Is<Dentist_Meerkat>(level) ? 2u : 1u, {OngHut}}};
  }
  return {};
}

}  // namespace

std::vector<PlannedTask> PlannedTasks(const DentistManagerBase& level) {
  const bool isTest = level.showTest;
  const auto& trays = isTest && level.itemsOnKhaysTest ? *level.itemsOnKhaysTest : level.itemsOnKhays;
  const auto& groups = isTest && level.itemsCanInteractTest ? *level.itemsCanInteractTest : level.itemsCanInteract;
  const std::vector<OwnStep> steps = OwnStepsOf(level);
  std::vector<PlannedTask> plan;
  size_t group = 0;
  for (size_t tray = 0;; ++tray) {
    for (const OwnStep& step : steps) {
      if (step.afterTrays == tray) plan.push_back(step.task);
    }
    if (tray == trays.size()) break;
    // A tray whose instruments work side by side is one task, and any other has one for each instrument.
    const size_t tasks = trays[tray].isSame ? 1 : trays[tray].items.size();
    for (size_t i = 0; i < tasks && group < groups.size(); ++i) plan.push_back({groups[group++].itemType});
  }
  Expect(group == groups.size(),
         fmt::format("the trays of {} take {} of its {} task groups", level.GetNode().name, group, groups.size()));
  return plan;
}

std::string NameOfIcon(const Sprite* icon) {
  for (const ItemType type : MembersOf<ItemType>()) {
    if (type != ItemType::None && IconOf(type) == icon) return NameOf(type);
  }
  return "Unknown";
}

const Sprite* IconOf(ItemType type) { return GameSprites::Instance->GetItemSprite(type); }

}  // namespace molarkit::playtest
