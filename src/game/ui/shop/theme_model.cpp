/*
 * Keeps theme ownership and the current choice in the preferences: one unlock flag per theme name
 * and one shared key for the picked name. Nothing is cached, so each query reads the saved values
 * afresh.
 */
#include "game/ui/shop/theme_model.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/core/resources.h"
#include "engine/storage/preferences.h"
#include "game/data/config.h"
#include "game/data/event_bus.h"

namespace molarkit {

using StringDefine::THEME_PICKED;
using StringDefine::THEME_UNLOCKED;

std::vector<ThemeModel*> ThemeModel::All() { return Resources::LoadAll<ThemeModel>(kFolder); }

bool ThemeModel::Unlocked() const {
  const std::string key = THEME_UNLOCKED + themeName;
  // This query can write: a default theme found at 0 is saved as unlocked, even after
  // SetUnlocked(false).
  if (isDefault && Preferences::GetInt(key) == 0) Preferences::SetInt(key, 1);
  return Preferences::GetInt(key) == 1;
}

void ThemeModel::SetUnlocked(bool unlocked) { Preferences::SetInt(THEME_UNLOCKED + themeName, unlocked ? 1 : 0); }

bool ThemeModel::Picked() const {
  const std::string picked = Preferences::GetString(THEME_PICKED);
  return picked.empty() ? isDefault : picked == themeName;
}

void ThemeModel::SetPicked(const std::string& tn) {
  Preferences::SetString(THEME_PICKED, tn);
  // Posted after the save, so listeners that ask Picked see the new choice.
  PostEvent(EventID::ChangeTheme);
}

const ThemeModel* ThemeModel::PickedTheme() {
  const auto themes = All();
  const auto picked = std::ranges::find_if(themes, &ThemeModel::Picked);
  return picked == themes.end() ? nullptr : *picked;
}

int ThemeModel::GetCurrentThemeId() {
  const std::string saved = Preferences::GetString(THEME_PICKED);
  // A saved "3" gives 2 without any theme being looked up. The saturating step keeps the lowest
  // int from overflowing.
  if (const auto number = ParseNumber<int>(saved)) return SaturatingAdd(*number, -1);
  const ThemeModel* picked = PickedTheme();
  // A saved name that matches no theme falls back to id 0.
  if (!picked) return 0;
  if (saved.empty()) Preferences::SetString(THEME_PICKED, picked->themeName);
  return picked->themeId;
}

}  // namespace molarkit
