#pragma once

#include <vector>

#include "game/data/level_id.h"

namespace molarkit {

/// A patient on the shop's character page. Every one of them is free.
struct CharShopModel {
  static constexpr const char* kFolder = "Characters";
  /// The invited patient, until the shop is next opened.
  static inline LevelId pickedLevelId = LevelId::None;

  LevelId charName = LevelId::None;
  int starPrice = 0;
  /// What `SetUnlocked` was last given.
  bool unlock = false;

  /// The characters in `Resources`.
  static std::vector<CharShopModel*> AllCharShops();
  static std::vector<CharShopModel*> GetLockChars() { return {}; }
  /// Null when there is none.
  static CharShopModel* Get(LevelId level);
  static void Unlock(LevelId level);

  bool Unlocked() const { return true; }
  void SetUnlocked(bool unlocked);
};

}  // namespace molarkit
