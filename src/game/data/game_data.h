#pragma once

#include <memory>

#include "game/data/game_config.h"
#include "game/data/user_data.h"

namespace molarkit {

/// Everything in the save file. Neither record is ever null.
struct GameData {
  GameData() { userData->name = "YOU"; }

  /// A copy that shares both records with this one.
  GameData Clone() const { return *this; }

  std::shared_ptr<GameConfig> gameConfig = std::make_shared<GameConfig>();
  std::shared_ptr<UserData> userData = std::make_shared<UserData>();
};

}  // namespace molarkit
