/*
 * Builds the home screen's controls and stores them in HomePanel, which gets its buttons, labels
 * and sprites from here. The corner controls stand in the HUD area, while the row of themes hangs
 * on the panel itself. Only the theme toggle and the legal buttons get their handlers here.
 */
#include "base/ads/banner_area.h"
#include "content/developer_tools.h"
#include "content/ui/screens.h"
#include "game/ui/click.h"
#include "game/ui/home_panel.h"
#include "game/ui/panel_manager.h"
#include "game/ui/shop/theme_at_home_view.h"

namespace molarkit::content {

using namespace ui;

namespace {

// The height shared by the controls along the top edge, measured down from it.
constexpr float kTopRow = -68;

// Each button must start with its "on" picture, because that sprite is read back from the button's
// face as the one for "on". Only the "off" sprite is loaded separately.
void AddSwitches(Node& area, HomePanel& home) {
  home.soundBtn = AddRoundButton(area, "SoundButton", "sound_on", At(kTopRight, {-192, kTopRow}));
  home.soundImg = home.soundBtn->face->Get<Image>();
  home.soundOnSp = home.soundImg->sprite;
  home.soundOffSp = Sprite::Load("ui/buttons/sound_off");

  home.musicBtn = AddRoundButton(area, "MusicButton", "music_on", At(kTopRight, {-72, kTopRow}));
  home.musicImg = home.musicBtn->face->Get<Image>();
  home.musicOnSp = home.musicImg->sprite;
  home.musicOffSp = Sprite::Load("ui/buttons/music_off");
}

// The toggle's value is passed straight to the row: true shows it and false folds it away.
void AddThemeRowButton(Node& area, ThemeAtHomeView& row) {
  Toggle& button =
      AddToggle(area, "ThemeRowButton", "ui/buttons/themes", "ui/buttons/fold_away", At(kTopLeft, {470, kTopRow}));
  button.onValueChanged.Connect(row, [&row](bool shown) {
    PlayClick();
    row.Show(shown);
  });
}

/// What is meant for parents is small and grey.
void AddSmallPrint(Node& area, PanelManager& panels) {
  Node& corners = AddBox(area, "SmallPrint");
  // The banner area is on the box around these buttons and not on the whole HUD, so the controls
  // at the top are not part of it.
  corners.Add<AdsBannerArea>();
  AddRoundButton(corners, "PolicyButton", "policy", At(kBottomRight, {-122, 46}, Vec2(76)))
      .onClick.Connect(panels, [&panels] { panels.ShowPolicy(true); });
  AddRoundButton(corners, "TermsButton", "terms", At(kBottomRight, {-46, 46}, Vec2(76)))
      .onClick.Connect(panels, [&panels] { panels.ShowTermOfUse(true); });
  AddVersionLabel(corners, At(kBottomLeft, {112, 30}, {216, 56}));
}

}  // namespace

HomePanel& AddHomeHud(Node& canvas, PanelManager& panels) {
  Node& node = AddBox(canvas, "HomePanel");
  auto& home = node.Add<HomePanel>();
  Node& area = AddHudArea(node);

  home.starTxt = AddStarCounter(area, kTopLeft, {72, kTopRow});
  home.shopBtn = AddRoundButton(area, "ShopButton", "shop", At(kTopLeft, {350, kTopRow}));
  AddSwitches(area, home);
  home.roomBtns = AddBox(area, "RoomButtons", At(kLeft, {0, 0}));
  AddSmallPrint(area, panels);
  // The row has to exist before its button, whose handler keeps a reference to it. Its parent is
  // the panel and not the HUD area, so it is placed against the panel's edges.
  home.themeViewTf = AddThemeRow(node);
  AddThemeRowButton(area, *home.themeViewTf);
  return home;
}

}  // namespace molarkit::content
