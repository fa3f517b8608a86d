#pragma once

namespace molarkit {
class HomePanel;
class LevelPanel;
class Node;
}  // namespace molarkit

namespace molarkit::content {

/// Puts the shop's themes, characters and cells into `Resources`. Once, at start-up.
void AddUiResources();

struct GameUi {
  HomePanel& homePanel;
  /// Inactive until a level shows it.
  LevelPanel& levelPanel;
};

/// The game's canvas with all its screens. Call it from a scene's builder.
GameUi AddGameUi(Node& scene);

}  // namespace molarkit::content
