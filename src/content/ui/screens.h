#pragma once

#include "content/ui/widgets.h"

namespace molarkit {
class EndGamePanel;
class HomePanel;
class LevelPanel;
class PanelManager;
class ShopPanel;
class ThemeAtHomeView;
}  // namespace molarkit

/// The parts of the game's canvas. Buttons have names that are unique in it.
namespace molarkit::content {

/// All of `parent` that no notch covers, where a screen's corner buttons sit: at the size that the screen's height
/// allows, however square it is.
Node& AddHudArea(Node& parent);

HomePanel& AddHomeHud(Node& canvas, PanelManager& panels);
ThemeAtHomeView& AddThemeRow(Node& homeHud);
ShopPanel& AddShop(Node& canvas);
LevelPanel& AddLevelHud(Node& canvas);
EndGamePanel& AddResultScreen(Node& canvas);
void AddRatingDialogs(Node& canvas);
void AddLegalPanels(Node& canvas, PanelManager& panels);

}  // namespace molarkit::content
