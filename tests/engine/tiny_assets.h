/*
 * Sets up a private asset folder inside the test's data folder before a test body runs. The
 * constructor redirects the asset paths, copies in the font, writes the catalogue and the rig, and
 * then paints the sprites' levels as PNG files. Paint depends on that order, because it asks the
 * catalogued sprite for its pixel size and file names.
 */
#pragma once

#include <filesystem>

#include <SDL_image.h>

#include "engine/core/application.h"
#include "engine/core/sdl.h"
#include "engine/draw/sprite.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace molarkit {

/// An engine whose assets are a few squares and one small rig, so that tests do not depend on the game's art.
/// Each sprite is 2 units and 32 pixels square, round its origin.
class TinyAssetsTest : public EngineTest {
 protected:
  static constexpr Uint32 kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

  TinyAssetsTest() {
    // The font path has to be resolved before SetFolders, since the same call afterwards points
    // into the new folder.
    const std::string font = Assets::File("font.ttf");
    Application::SetFolders(dataDir_, dataDir_);
    std::filesystem::copy_file(font, Assets::File("font.ttf"));
    std::filesystem::create_directories(Assets::File("art/shapes"));
    std::filesystem::create_directories(Assets::File("rigs"));
    Files::WriteAtomically(Assets::File("catalogue.json"), kCatalogue);
    Files::WriteAtomically(Assets::File("rigs/doll.json"), kDoll);

    Paint("shapes/white", [](Vec2, int) { return kWhite; });
    // One colour per level lets a drawn pixel tell which level was used. The array has four
    // entries, so Sprite::kLevels may not exceed four.
    Paint("shapes/levels", [](Vec2, int level) { return std::array{kRed, kGreen, kBlue, kWhite}[level]; });
    // White in the top left quarter, and clear black elsewhere.
    Paint("shapes/corner", [](Vec2 at, int) { return at.x < 0.5f && at.y < 0.5f ? kWhite : 0; });
    // Red along the left and green along the top, each a quarter wide.
    Paint("shapes/frame", [](Vec2 at, int) { return at.x < 0.25f ? kRed : at.y < 0.25f ? kGreen : kBlue; });
  }

 private:
  static void Paint(std::string_view sprite, const std::function<Uint32(Vec2 fromTopLeft, int level)>& color) {
    for (int level = 0; level < Sprite::kLevels; ++level) {
      // Each level halves the side: 32, 16, 8 and so on.
      const int side = Sprite::Load(sprite)->PixelSize().x >> level;
      const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888));
      for (int i = 0; i < side * side; ++i) {
        // At side 32, i = 40 is column 8 of row 1, so the x passed on is 0.25, just outside the
        // red stripe of the frame, which covers columns 0 to 7.
        static_cast<Uint32*>(picture->pixels)[i] = color(Vec2(i % side, i / side) / static_cast<float>(side), level);
      }
      IMG_SavePNG(picture.get(), Sprite::Load(sprite)->File(level).c_str());
    }
  }

  // A box of 125 spans 2 units, which makes 62.5 to the unit. The frame's slice of 31.25 is a
  // quarter of 125, the width of its painted stripes. The sprite shapes_lost/a is listed but not
  // painted, so it has no picture here.
  static constexpr const char* kCatalogue = R"({"rigs": ["doll"], "audio": {}, "sprites": {
    "shapes/white":  {"box": [-62.5, -62.5, 125, 125], "pixels": [32, 32], "opaque": true},
    "shapes/levels": {"box": [-62.5, -62.5, 125, 125], "pixels": [32, 32], "opaque": true},
    "shapes/corner": {"box": [-62.5, -62.5, 125, 125], "pixels": [32, 32], "opaque": false},
    "shapes/frame":  {"box": [-62.5, -62.5, 125, 125], "pixels": [32, 32], "opaque": true, "slice": [31.25, 31.25, 0, 0]},
    "shapes_lost/a": {"box": [0, 0, 125, 62.5], "pixels": [32, 16], "opaque": true, "anchors": {"tip": [125, 62.5]}}}})";

  // Bones and slots are referred to by their place in the lists, so reordering them breaks the
  // tracks; alpha and sprite tracks count slots, the others bones. The hand's slot is listed first
  // but has the higher order. Raise holds the chest's y at 10 while the ambient Breathe moves it
  // from 0 to 1, so the value tells which clip drives it.
  static constexpr const char* kDoll = R"({
    "bones": [{"name": "root", "parent": -1, "position": [0, 0]}, {"name": "arm", "parent": 0, "position": [1, 0]},
              {"name": "eye", "parent": 0, "position": [0, 0]}, {"name": "target", "parent": 0, "position": [0, 0]},
              {"name": "chest", "parent": 0, "position": [0, 0]}, {"name": "hand", "parent": 1, "position": [1, 0]}],
    "slots": [
      {"bone": 5, "sprite": "shapes/white", "position": [0, 0], "rotation": 0, "scale": [1, 1], "alpha": 1, "order": 2},
      {"bone": 0, "sprite": "shapes/white", "position": [0, 0], "rotation": 0, "scale": [1, 1], "alpha": 1, "order": 0}],
    "looks": [{"bone": 2, "target": 3, "reach": [0.2, 0.1]}],
    "clips": [
      {"name": "Raise", "length": 1, "ambient": false, "events": [[0, "Begin"], [0.5, "Half"], [1, "End"]], "tracks": [
        {"target": 1, "channel": "rot", "keys": [[0, 0, "Linear"], [1, 90, "Linear"]]},
        {"target": 1, "channel": "sx", "keys": [[0, 1.3, "Linear"], [1, 1.3, "InOutSine"]]},
        {"target": 4, "channel": "y", "keys": [[0, 10, "Linear"]]}]},
      {"name": "Change", "length": 1, "ambient": false, "events": [], "tracks": [
        {"target": 0, "channel": "alpha", "keys": [[0, 1, "Linear"], [0.5, 0, "Step"]]},
        {"target": 1, "channel": "sprite", "keys": [[0.5, "shapes/frame", "Step"]]}]},
      {"name": "Instant", "length": 0, "ambient": false, "events": [], "tracks": []},
      {"name": "Breathe", "length": 1, "ambient": true, "events": [], "tracks": [
        {"target": 4, "channel": "y", "keys": [[0, 0, "Linear"], [1, 1, "Linear"]]}]}]})";
};

}  // namespace molarkit
