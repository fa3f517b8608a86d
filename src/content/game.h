#pragma once

#include <string>

#include "game/data/level_id.h"

namespace molarkit::content {

struct GameOptions {
  /// One of `LevelNames`, to open that level at once and without the boot sequence.
  std::string level;
  /// Who sits in the chair there. By default the level's own patient, and the fox for a set.
  LevelId patient = LevelId::None;
};

/// Gives a new engine the whole game: its services, resources and scenes. The first scene comes with the first frame.
void StartGame(const GameOptions& options = {});

}  // namespace molarkit::content
