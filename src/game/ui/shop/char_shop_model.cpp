/*
 * Finds the characters among the loaded resources and writes the unlock flag of one to both its
 * model and Preferences. Unlock looks the character up and leaves the writing to SetUnlocked; a
 * level without a character changes nothing.
 */
#include "game/ui/shop/char_shop_model.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/storage/preferences.h"
#include "game/data/config.h"

namespace molarkit {

std::vector<CharShopModel*> CharShopModel::AllCharShops() { return Resources::LoadAll<CharShopModel>(kFolder); }

CharShopModel* CharShopModel::Get(LevelId level) {
  const auto characters = AllCharShops();
  // Should two characters share a level, the first one loaded is taken.
  const auto found = std::ranges::find(characters, level, &CharShopModel::charName);
  return found == characters.end() ? nullptr : *found;
}

void CharShopModel::Unlock(LevelId level) {
  CharShopModel* character = Get(level);
  if (!character) return;
  character->SetUnlocked(true);
  Log::Info("CharShopModel:{} {}", NameOf(level), Log::Flag(character->unlock));
}

void CharShopModel::SetUnlocked(bool unlocked) {
  unlock = unlocked;
  // The key is built from the character's name, so a changed name would no longer find the value
  // stored under the old one.
  Preferences::SetInt(StringDefine::CHAR_UNLOCKED + NameOf(charName), unlocked ? 1 : 0);
}

}  // namespace molarkit
