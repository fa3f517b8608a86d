/*
 * Prices each level from the capped level number, and carries progress beyond that price over into
 * the next level.
 */
#include "base/level_data.h"

#include <algorithm>
#include <cmath>

namespace molarkit {

int LevelData::level() const { return std::min(level_, levelMax); }

float LevelData::processComplete() const {
  return static_cast<float>(processBase) +
         std::floor(processScale * static_cast<float>(processStep) * static_cast<float>(level()));
}

void LevelData::LevelUp() {
  if (!isLevelUp()) return;
  process -= processComplete();
  level_ = level() + 1;
}

}  // namespace molarkit
