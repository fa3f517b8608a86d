#pragma once

#include <string>
#include <vector>

#include "game/data/item_type.h"

namespace molarkit {
class DentistManagerBase;
class Sprite;
}  // namespace molarkit

/// What the HUD of a level is to show, task by task.
namespace molarkit::playtest {

struct PlannedTask {
  ItemType icon = ItemType::None;
  /// Its task gives way to the next before anything can be done for it.
  bool inPassing = false;

  bool operator==(const PlannedTask&) const = default;
};

/// The level's task groups, tray by tray, with the steps that its flow puts between the trays. The trays and groups
/// are read from the level; where each kind of flow puts its own steps is the bot's to know.
std::vector<PlannedTask> PlannedTasks(const DentistManagerBase& level);

/// The name of the `ItemType` whose icon the HUD shows, or "Unknown".
std::string NameOfIcon(const Sprite* icon);
const Sprite* IconOf(ItemType type);

}  // namespace molarkit::playtest
