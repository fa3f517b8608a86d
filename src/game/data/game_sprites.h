#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/item_type.h"
#include "game/data/level_id.h"

namespace molarkit {

class Sprite;

using ItemSpritePair = std::map<ItemType, const Sprite*>;
using PatientIcon = std::map<LevelId, const Sprite*>;
using ThemeIcon = std::map<int, const Sprite*>;
using ItemMaxProcess = std::map<ItemType, int>;

/// The three looks of one tooth.
struct ToothSprite {
  std::string toothName;
  const Sprite* rangKhoe = nullptr;  ///< Healthy.
  const Sprite* rangNut = nullptr;   ///< Cracked.
  const Sprite* rangHong = nullptr;  ///< Damaged.
};

/// The pictures that depend on game data rather than on a scene. It lives for the whole run.
class GameSprites final : public Component {
 public:
  static inline Ref<GameSprites> Instance;

  ItemSpritePair itemSpritePair;
  PatientIcon patientIcons;
  /// The levels' backgrounds and the themes' icons, by theme id.
  std::vector<const Sprite*> bgInGames;
  std::vector<const Sprite*> themeIcons;

  /// These three give null where there is no entry.
  const Sprite* GetItemSprite(ItemType itemType) const;
  const Sprite* GetPatientIcon(LevelId levelId) const;
  const Sprite* GetThemeIcon(int themeId) const;

  /// The tooth whose sprites' names begin with these four characters, or else the first tooth.
  /// Throws when there are no teeth.
  const ToothSprite& Get(std::string_view toothName);
  /// The first `Get` calls it. Throws when a name is too short, is used twice or lacks one of its looks; the teeth
  /// before that one stay, and `Get` does not try again.
  void LoadToothSprites();

 private:
  void OnCreate() override;

  std::optional<std::map<std::string, ToothSprite, std::less<>>> toothSpritesDict_;
};

}  // namespace molarkit
