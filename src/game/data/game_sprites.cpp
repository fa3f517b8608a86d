/*
 * Looks up pictures by instrument, patient, theme or tooth. The first three lookups read the
 * public tables and answer null on a miss. The tooth table is built from three sprite folders on
 * the first `Get` and then kept, with each tooth's looks matched by the start of their sprite
 * names.
 */
#include "game/data/game_sprites.h"

#include <stdexcept>

#include "base/keep_first.h"
#include "engine/draw/sprite.h"

namespace molarkit {
namespace {

constexpr size_t kToothNameLength = 4;

template <class Key>
const Sprite* FindIn(const std::map<Key, const Sprite*>& sprites, const Key& key) {
  const auto found = sprites.find(key);
  return found == sprites.end() ? nullptr : found->second;
}

std::map<std::string, const Sprite*> LoadByToothName(std::string_view folder) {
  std::map<std::string, const Sprite*> sprites;
  for (const Sprite* sprite : Sprite::LoadAll(folder)) {
    const std::string toothName = sprite->Name().substr(0, kToothNameLength);
    // The length is tested first, so a short name is not inserted. `12a_front` and `12a_back` both
    // shorten to `12a_`, and the second one stops the load.
    if (toothName.size() < kToothNameLength || !sprites.emplace(toothName, sprite).second) {
      throw std::runtime_error(sprite->Path() + " must begin with four characters that no other tooth begins with");
    }
  }
  return sprites;
}

}  // namespace

void GameSprites::OnCreate() { KeepFirst(Instance, *this); }

const Sprite* GameSprites::GetItemSprite(ItemType itemType) const { return FindIn(itemSpritePair, itemType); }

const Sprite* GameSprites::GetPatientIcon(LevelId levelId) const { return FindIn(patientIcons, levelId); }

const Sprite* GameSprites::GetThemeIcon(int themeId) const {
  return themeId >= 0 && themeId < std::ssize(themeIcons) ? themeIcons[static_cast<size_t>(themeId)] : nullptr;
}

const ToothSprite& GameSprites::Get(std::string_view toothName) {
  if (!toothSpritesDict_) LoadToothSprites();
  const auto& teeth = *toothSpritesDict_;
  // The fallback below dereferences `begin()`, so the map must hold a tooth by then.
  if (teeth.empty()) throw std::runtime_error("there are no tooth sprites: draw some in tooth/toothA");
  const auto found = teeth.find(toothName);
  return (found == teeth.end() ? teeth.begin() : found)->second;
}

void GameSprites::LoadToothSprites() {
  // A further call replaces the whole table, which invalidates the references that `Get` has
  // handed out.
  auto& teeth = toothSpritesDict_.emplace();
  const auto healthy = LoadByToothName("tooth/toothA");
  const auto cracked = LoadByToothName("tooth/toothB");
  const auto damaged = LoadByToothName("tooth/toothC");
  // The healthy folder decides which teeth exist; a prefix found only among the cracked or damaged
  // sprites is passed over without an error.
  for (const auto& [name, sprite] : healthy) {
    const ToothSprite tooth{name, sprite, FindIn(cracked, name), FindIn(damaged, name)};
    if (!tooth.rangNut || !tooth.rangHong) throw std::runtime_error(name + " lacks its cracked or its damaged look");
    teeth.emplace(name, tooth);
  }
}

}  // namespace molarkit
