#include "content/ui/game_ui.h"

#include <algorithm>

#include "base/ads/banner_area.h"
#include "base/safe_area.h"
#include "base/ui_anim_manager.h"
#include "content/ui/screens.h"
#include "engine/ui/canvas.h"
#include "game/data/screen_utils.h"
#include "game/ui/end_game_panel.h"
#include "game/ui/home_panel.h"
#include "game/ui/level_panel.h"
#include "game/ui/panel_manager.h"
#include "game/ui/shop/shop_panel.h"

namespace molarkit::content {

using namespace ui;

namespace {

/// The match alone would leave a long screen too low for the layouts, so they shrink by the scale of its band. They
/// never grow, as they need their full width on a squarer screen too.
void AdaptToScreen(Node& node) {
  Canvas& canvas = node.Require<Canvas>();
  ScreenUtils& screen = node.Add<ScreenUtils>();
  for (Signal<float>* band : {&screen.is129, &screen.is159, &screen.is189, &screen.is219}) {
    band->Connect(canvas, [&canvas](float scale) { canvas.SetContentScale(std::min(scale, 1.0f)); });
  }
}

/// Tells the banner areas that a banner takes a twelfth of the screen's height. The ads layer activates it.
void AddBannerPlaceholder(Node& canvas) {
  Node& node = AddBox(canvas, "BannerPlaceholder", At(kBottom, {0, 0}));
  node.SetActive(false);
  node.Add<AdsBannerObj>().defaultAspectRatio = 12;
}

}  // namespace

Node& AddHudArea(Node& parent) {
  Node& safe = AddBox(parent, "SafeArea").Add<SafeArea>().GetNode();
  return AddBox(safe, "Hud").Add<HeightMatch>().GetNode();
}

GameUi AddGameUi(Node& scene) {
  Node& canvas = MakeCanvas(scene.AddChild("UIManager")).GetNode();
  AdaptToScreen(canvas);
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
