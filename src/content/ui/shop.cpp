/*
 * Builds the shop, with a page for themes and one for characters, and the row of themes on the
 * home screen. Each of the three has a shelf for cells, a selection frame and a set of offer
 * buttons, and the chooser component on it receives references to them. The cells themselves are
 * not made here: the choosers get a template from Resources, which must be registered before any
 * of this runs.
 */
#include "content/patient_art.h"
#include "content/theme_folders.h"
#include "content/ui/screens.h"
#include "content/ui/shop_goods.h"
#include "engine/animation/skeleton.h"
#include "engine/core/resources.h"
#include "game/ui/flourish.h"
#include "game/ui/shop/char_shop_view.h"
#include "game/ui/shop/shop_panel.h"
#include "game/ui/shop/theme_at_home_view.h"
#include "game/ui/shop/theme_model.h"
#include "game/ui/shop/theme_shop_view.h"

namespace molarkit::content {

using namespace ui;

namespace {

// Between theme cells, both in the shop and on the home screen.
constexpr float kCellGap = 18;
constexpr float kShelfHeight = 256;
// Used by the shop's shelf and by the home row.
constexpr Vec2 kThemeShelfSize(900, kShelfHeight);
/// The rounded end of a shelf, on which no cell stands.
constexpr float kShelfEnd = 44;
// Shared by the three offers, since they take turns in one place.
constexpr Vec2 kOfferSize(280, 140);

// On a page of the shop.
constexpr float kShowcaseY = 106;
// With a height of 256 the shelf's top edge is at -110, just under the theme showcase, whose frame
// ends at about -98. Changing either height or position needs a look at the other.
constexpr float kShelfY = -238;
// The button is 280 wide and so begins at 420, clear of the showcase frame, which ends at 348.
constexpr Vec2 kOfferPosition(560, kShowcaseY);

/// The buttons of which a page offers one at a time, in the same place.
struct Offers {
  // References into the node tree, so the struct is only a way to pass the parts on and owns
  // nothing.
  Button& ad;
  Button& stars;
  Label& price;
  Button& pick;
};

// Makes the three buttons on top of one another, all inactive; the page's component has to show
// the one that applies. `namePrefix` keeps their names unique in the canvas: "ShopTheme" gives
// "ShopThemeAdButton", and "HomeTheme" gives "HomeThemeAdButton".
Offers AddOffers(Node& parent, const std::string& namePrefix, Vec2 position) {
  Node& spot = AddBox(parent, "Offers", Centred(position));
  // The pulse is on the common parent, so it applies to whichever offer is active.
  spot.Add<Flourish>(Flourish::Pulse());
  const auto add = [&](const char* name, const PillColor& color) -> Button& {
    Button& button = AddPillButton(spot, namePrefix + name, color, Centred({0, 0}, kOfferSize));
    button.GetNode().SetActive(false);
    return button;
  };

  Button& ad = add("AdButton", kLilacPill);
  AddDecoration(*ad.face, "Video", "ui/hud/video", Centred({-42, 6}));
  AddDecoration(*ad.face, "Unlock", "ui/hud/open_lock", Centred({48, 6}, Vec2(72)));

  Button& stars = add("StarButton", kSkyPill);
  AddDecoration(*stars.face, "Star", "ui/hud/big_star", Centred({-48, 3}, Vec2(88)));
  Label& price = AddCaption(*stars.face, "Price", {}, 60, kSkyPill.outline, Centred({44, 4}));

  Button& pick = add("PickButton", kGreenPill);
  AddDecoration(*pick.face, "Tick", "ui/hud/tick", Centred({0, 3}, Vec2(88)));
  return {ad, stars, price, pick};
}

// One frame serves a whole page. It starts hidden, since nothing is selected yet, and belongs to
// the page and not to the row, so it does not count among the cells.
Node& AddSelectionFrame(Node& parent) {
  Node& frame = AddDecoration(parent, "SelectionFrame", "ui/panels/selection").GetNode();
  frame.SetActive(false);
  return frame;
}

/// A card with a row of cells that scrolls when it is too long. The row has `name`, and its cells are named after it.
ScrollView& AddShelf(Node& page, std::string name, const Placement& placement, float gap) {
  Node& card = AddCard(page, "Shelf", placement);
  // Stretched over the card but 88 narrower, which keeps 44 free at each end: a shelf of 900
  // leaves 812 for the view.
  const Placement inside{
      .anchorMin = kBottomLeft, .anchorMax = kTopRight, .position = {0, 6}, .size = {-2 * kShelfEnd, 0}};
  ScrollView& view = AddScrollView(card, "View", gap, inside);
  // The name goes to the content node, where the cells are put, and not to the view.
  view.content->GetNode().name = std::move(name);
  return view;
}

// The wiring that the shop's theme page and the home row have in common. `view` becomes the parent
// of the selection frame, and `cells` is where the chooser puts its cells.
void SetUpChooser(ThemeChooser& chooser, Node& view, Node& cells, const Offers& offers) {
  chooser.themeContainer = cells;
  chooser.themeShopItemViewPf = &Resources::Load<Template>(kThemeCell);
  chooser.buyByAdBtn = offers.ad;
  chooser.buyByStarBtn = offers.stars;
  chooser.starPriceTxt = offers.price;
  chooser.pickedBtn = offers.pick;
  chooser.clickTf = AddSelectionFrame(view);
}

ThemeShopView& AddThemePage(Node& shop) {
  constexpr Vec2 kPreviewSize(656, 369);
  Node& node = AddBox(shop, "ThemePage");
  auto& page = node.Add<ThemeShopView>();

  // The frame is 40 larger than the preview both ways, 696 by 409, which leaves a border of 20 all
  // round.
  Node& frame = AddImage(node, "Showcase", "ui/panels/cell", Centred({0, kShowcaseY}, kPreviewSize + 40.0f)).GetNode();
  page.themeTf = AddBox(frame, "Previews");
  for (const ThemeModel* theme : ThemeModel::All()) {
    // The theme id is the index into the folder list, so id 1 shows "themes/ocean/preview". An id
    // without a folder makes `at` throw while the shop is being built.
    const std::string preview = fmt::format("{}/preview", kThemeFolders.at(static_cast<size_t>(theme->themeId)));
    // All previews lie in the same place and are left active here, in the order of
    // `ThemeModel::All()`.
    AddDecoration(*page.themeTf, theme->themeName, preview, Centred({0, 0}, kPreviewSize));
  }
  AddDecoration(node, "Stage", "ui/hud/stage", Centred({-560, -56}, {294, 84}));
  Node& shopkeeper = AddStage(node, "Shopkeeper", Centred({-560, -50})).AddChild("Figure").SetLocalScale(0.8f);
  shopkeeper.Add<Skeleton>("nurse").Play("1_Idle", true);

  page.scrollRect = AddShelf(node, "ShopThemes", Centred({0, kShelfY}, kThemeShelfSize), kCellGap);
  // The shelf comes first because its content node is needed here. The offers are made before the
  // call begins, so the selection frame is added last and lies over both.
  SetUpChooser(page, node, page.scrollRect->content->GetNode(), AddOffers(node, "ShopTheme", kOfferPosition));
  return page;
}

// Does by hand what SetUpChooser does for themes, as CharShopView has fields of its own for the
// container, the template and the button for picking.
CharShopView& AddCharacterPage(Node& shop) {
  Node& node = AddBox(shop, "CharacterPage");
  auto& page = node.Add<CharShopView>();

  AddRays(node, Centred({0, kShowcaseY}, Vec2(900)), Color());
  AddDecoration(node, "Stage", "ui/hud/stage", Centred({0, -66}));
  Node& stage = AddStage(node, "Previews", Centred({0, -58}));
  for (const LevelId patient : MembersOf<LevelId>()) {
    if (patient == LevelId::None) continue;
    Node& preview = stage.AddChild(NameOf(patient) + "Preview");
    // Every patient gets a rig up front, but all start hidden. The page finds the one to show
    // through `charAnim`.
    preview.SetActive(false);
    page.charAnim[patient] = preview.Add<Skeleton>(PatientArt("front", patient));
  }

  // The shelf runs off both sides of the screen, and its gap leaves half a cell in view to say that there are more.
  const Placement across{
      .anchorMin = kLeft, .anchorMax = kRight, .position = {0, kShelfY}, .size = {2 * kShelfEnd, kShelfHeight}};
  // The 88 added to the shelf's width is what AddShelf takes off again for the ends, so the
  // scrolling view is exactly as wide as the page.
  page.scrollRect = AddShelf(node, "ShopCharacters", across, 30);
  page.charContainer = page.scrollRect->content->GetNode();
  page.charShopItemViewPf = &Resources::Load<Template>(kCharacterCell);
  page.clickTf = AddSelectionFrame(node);
  const Offers offers = AddOffers(node, "ShopCharacter", kOfferPosition);
  page.buyByAdBtn = offers.ad;
  page.buyByStarBtn = offers.stars;
  page.starPriceTxt = offers.price;
  page.inviteBtn = offers.pick;
  return page;
}

// Tiles strips across the full width, so they fit any screen. The floor fills the lower half, the
// skirting covers its upper edge at mid-height, and the awning hangs 110 down from the top.
void AddInterior(Node& shop) {
  const auto addStrip = [&](const char* name, std::string_view sprite, const Placement& placement) {
    AddDecoration(shop, name, sprite, placement).mode = SpriteMode::Tiled;
  };
  addStrip("Floor", "ui/panels/floor", {.anchorMin = kBottomLeft, .anchorMax = kRight});
  addStrip("Skirting", "ui/panels/skirting", {.anchorMin = kLeft, .anchorMax = kRight, .size = {0, 30}});
  addStrip("Awning", "ui/panels/awning",
           {.anchorMin = kTopLeft, .anchorMax = kTopRight, .size = {0, 110}, .pivot = kTop});
}

// Both tabs start with the "off" look; ShopPanel receives the two backgrounds to switch between.
Button& AddTab(Node& area, std::string name, std::string_view symbol, float x) {
  Button& tab = AddButton(area, std::move(name), "ui/panels/tab_off", At(kTop, {x, -68}));
  AddDecoration(*tab.face, "Symbol", symbol, Centred({0, 3}, Vec2(78))).keepsAspect = true;
  return tab;
}

}  // namespace

ShopPanel& AddShop(Node& canvas) {
  Node& node = AddPattern(canvas, "ShopPanel", "ui/panels/wallpaper").GetNode();
  node.SetActive(false);
  auto& shop = node.Add<ShopPanel>();
  // Added before the pages, so that the room is behind them. The HUD area comes after the pages
  // and stays in front.
  AddInterior(node);
  shop.themeShopView = AddThemePage(node);
  shop.charShopView = AddCharacterPage(node);

  Node& area = AddHudArea(node);
  shop.backBtn = AddRoundButton(area, "ShopBackButton", "back", At(kTopLeft, {72, -68}));
  shop.themeTab = AddTab(area, "ThemeTab", "ui/hud/room", -100);
  shop.charTab = AddTab(area, "CharacterTab", "patients/lobby/lion/icon", 100);
  shop.tabbedBg = Sprite::Load("ui/panels/tab_on");
  shop.unTabBg = Sprite::Load("ui/panels/tab_off");
  shop.starTxt = AddStarCounter(area, kTopRight, {-226, -68});
  return shop;
}

ThemeAtHomeView& AddThemeRow(Node& homeHud) {
  // The pivot at the top sits on the screen's bottom edge, so the whole row starts out of view and
  // has to be moved up by at least its height of 256 to be seen in full.
  const Placement belowScreen{.anchorMin = kBottom, .anchorMax = kBottom, .size = kThemeShelfSize, .pivot = kTop};
  Node& node = AddBox(homeHud, "ThemeRow", belowScreen);
  auto& row = node.Add<ThemeAtHomeView>();
  Node& card = AddCard(node, "Shelf", Stretched());
  // A plain row without scrolling, unlike the shop's shelf, so all cells have to fit the card's
  // width of 900.
  Node& cells = AddGroup(card, "HomeThemes", LayoutGroup::Direction::Row, kCellGap, Centred({0, 6}));
  // Measured from the card's middle, 600 puts the offers beside it: the card ends at 450 and the
  // button begins at 460. As children of the card they move with the row.
  SetUpChooser(row, node, cells, AddOffers(card, "HomeTheme", {600, 4}));
  return row;
}

}  // namespace molarkit::content
