#include "content/ui/game_ui.h"

#include "base/ads/banner_area.h"
#include "base/safe_area.h"
#include "base/ui_anim_manager.h"
#include "content/ui/screens.h"
#include "game/data/screen_utils.h"
#include "game/ui/end_game_panel.h"
#include "game/ui/home_panel.h"
#include "game/ui/level_panel.h"
#include "game/ui/panel_manager.h"
#include "game/ui/shop/shop_panel.h"

namespace molarkit::content {

using namespace ui;

namespace {

/// Tells the banner areas that a banner takes a twelfth of the screen's height. The ads layer activates it.
void AddBannerPlaceholder(Node& canvas) {
  Node& node = AddBox(canvas, "BannerPlaceholder", At(kBottom, {0, 0}));
  node.SetActive(false);
  node.Add<AdsBannerObj>().defaultAspectRatio = 12;
}

}  // namespace

Node& AddSafeArea(Node& parent) { return AddBox(parent, "SafeArea").Add<SafeArea>().GetNode(); }

GameUi AddGameUi(Node& scene) {
  Node& canvas = MakeCanvas(scene.AddChild("UIManager")).GetNode();
  // The canvas is never smaller than its reference size: a squarer screen adds height, and a longer one width.
  canvas.Add<ScreenUtils>().deviceScreenRatioScales = {{{12, 9}, 0}, {{16, 9}, 1}};
  canvas.Add<UIAnimManager>();
  AddBannerPlaceholder(canvas);
  auto& panels = canvas.Add<PanelManager>();

  // Back to front.
  HomePanel& home = AddHomeHud(canvas, panels);
  home.shopPanel = AddShop(canvas);
  LevelPanel& level = AddLevelHud(canvas);
  level.endGamePanel = AddResultScreen(canvas);
  AddLegalPanels(canvas, panels);
  AddRatingDialogs(canvas);
  panels.blurImg = AddPattern(canvas, "Veil", "ui/panels/veil");
  return {home, level};
}

}  // namespace molarkit::content
