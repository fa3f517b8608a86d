#include "content/ui/game_ui.h"

#include "content/ui/screens.h"
#include "game/ui/end_game_panel.h"
#include "game/ui/home_panel.h"
#include "game/ui/level_panel.h"
#include "game/ui/panel_manager.h"
#include "game/ui/shop/shop_panel.h"

namespace molarkit::content {

using namespace ui;

Node& AddSafeArea(Node& parent) { return AddBox(parent, "SafeArea"); }

GameUi AddGameUi(Node& scene) {
  Node& canvas = MakeCanvas(scene.AddChild("UIManager")).GetNode();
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
