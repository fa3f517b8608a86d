/*
 * Registers the shop's goods in `Resources`: the themes, a character model for each patient, and
 * one cell template for either kind. Both templates build on BuildCell, which lays out the button,
 * the picked mark and the lock with its price, and hands back the picture for the cell's own icon
 * field. AddUiResources has to run before the shop looks up any of these paths.
 */
#include "content/ui/shop_goods.h"

#include "content/ui/game_ui.h"
#include "content/ui/widgets.h"
#include "engine/core/resources.h"
#include "game/ui/shop/char_shop_model.h"
#include "game/ui/shop/shop_cells.h"
#include "game/ui/shop/theme_model.h"

namespace molarkit::content {

using namespace ui;

namespace {

/// A patient earns up to three stars.
const ThemeModel kThemes[] = {
    {.themeId = 0, .themeName = "meadow", .isDefault = true},
    {.themeId = 1, .themeName = "ocean", .starPrice = 9},
    {.themeId = 2, .themeName = "candy", .starPrice = 15},
    {.themeId = 3, .themeName = "space", .starPrice = 24},
};

/// Returns the cell's picture.
Image& BuildCell(Node& node, ShopCell& cell, float pictureSize) {
  MakeBox(node, Centred({0, 0}, Vec2(180)));
  cell.mainBtn = node.Add<Button>();
  Node& face = AddDecoration(node, "Face", "ui/panels/cell").GetNode();
  cell.mainBtn->face = face;

  // The cell sprite stands in until the picture is set. Keeping the aspect stops a picture of
  // other proportions from being stretched to the square.
  Image& picture = AddDecoration(face, "Picture", "ui/panels/cell", Centred({0, 0}, Vec2(pictureSize)));
  picture.mode = SpriteMode::Simple;
  picture.keepsAspect = true;

  const Placement corner = Centred({62, 62}, Vec2(66));
  cell.pickedTf = AddDecoration(face, "Picked", "ui/hud/picked", corner).GetNode();
  // The lock and the price tag hang under this one node, so switching it shows or hides them
  // together.
  cell.lockTf = AddBox(face, "Locked");
  AddDecoration(*cell.lockTf, "Lock", "ui/hud/lock", corner);
  Node& tag = AddPlate(*cell.lockTf, "PriceTag", Centred({0, -72}, {116, 60}));
  AddDecoration(tag, "Star", "ui/hud/star", Centred({-27, 1}, Vec2(42)));
  cell.priceTxt = AddLabel(tag, "Price", {}, {.size = 31}, kInk, Centred({19, 0}));
  return picture;
}

void BuildThemeCell(Node& node) {
  auto& cell = node.Add<ThemeShopItemView>();
  cell.themeIcon = BuildCell(node, cell, 150);
}

void BuildCharacterCell(Node& node) {
  auto& cell = node.Add<CharShopItemView>();
  cell.charIcon = BuildCell(node, cell, 152);
}

}  // namespace

void AddUiResources() {
  for (const ThemeModel& theme : kThemes) {
    Resources::Add(fmt::format("{}/{}", ThemeModel::kFolder, theme.themeId), theme);
  }
  for (const LevelId patient : MembersOf<LevelId>()) {
    // None is a member of the enum but no patient, so it gets no model.
    if (patient == LevelId::None) continue;
    // Padded to two digits, so patient 3 is filed under "03", while theme 3 above is plain "3". A
    // lookup must format the number the same way.
    const std::string path = fmt::format("{}/{:02}", CharShopModel::kFolder, static_cast<int>(patient));
    Resources::Add(path, CharShopModel{.charName = patient});
  }
  Resources::Add(kThemeCell, Template{"ThemeCell", BuildThemeCell});
  Resources::Add(kCharacterCell, Template{"CharacterCell", BuildCharacterCell});
}

}  // namespace molarkit::content
