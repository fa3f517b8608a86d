#pragma once

#include <vector>

#include "game/data/level_id.h"

/// When each patient was last treated, in whole seconds from the start of the year 2000 on the player's calendar.
namespace molarkit::PatientData {

/// Notes that the patient is being treated now.
void PlayLevelAtTime(LevelId levelId);

/// A patient without a time is given the present; the four newest patients a year earlier, so that they come first.
int Get(LevelId levelId);

/// The `amount` patients of `levelIds` that were treated longest ago. Equal times keep their order.
std::vector<LevelId> GetLongTimeNotPlayLevels(const std::vector<LevelId>& levelIds, int amount);

}  // namespace molarkit::PatientData
