// Draws rigs at chosen moments of their clips, side by side, the way the game draws them.

#include <algorithm>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fnmatch.h>
#include <glm/common.hpp>

#include "engine/animation/skeleton.h"
#include "engine/app/display.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/text_renderer.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace molarkit {
namespace {

// In pixels of the sheet.
constexpr float kFittedSide = 2000, kLongestSide = 8000;
// kLabelRoom is the strip below each picture, and kNarrowestCell leaves slim rigs some width for
// their text.
constexpr float kLabelSize = 14, kLabelRoom = 40, kNarrowestCell = 110;

// Given times take the place of steps. A columns or zoom of 0 means that DrawSheet works it out.
struct Request {
  std::string out;
  std::vector<std::string> rigs, clips{"*"};
  std::vector<float> times;
  int steps = 4;
  int columns = 0;
  float zoom = 0;
};

// The skeleton belongs to its node in the active scene, so a cell is valid only while that scene
// lives.
struct Cell {
  Skeleton* skeleton;
  std::string label;
};

// fnmatch returns 0 on a match. Without flags its * also crosses slashes, so a pattern can span
// the folders in a rig's name.
bool Matches(const std::vector<std::string>& patterns, const std::string& name) {
  return std::ranges::any_of(patterns, [&](const auto& each) { return fnmatch(each.c_str(), name.c_str(), 0) == 0; });
}

std::vector<float> Moments(const Request& request, float duration) {
  std::vector<float> moments = request.times;
  for (int step = 0; request.times.empty() && step < request.steps; ++step) {
    // Includes both ends: 4 steps over 3 seconds give 0, 1, 2 and 3. A single step gives only 0,
    // and the max keeps its divisor from being zero.
    moments.push_back(duration * static_cast<float>(step) / static_cast<float>(std::max(request.steps - 1, 1)));
  }
  return moments;
}

std::vector<Cell> PoseCells(const Request& request) {
  std::vector<Cell> cells;
  for (const std::string& rig : Skeleton::AllRigs()) {
    if (!Matches(request.rigs, rig)) continue;
    // Serves only to list the clips and their durations. Each picture gets its own skeleton below,
    // because all poses are drawn at once.
    const Skeleton model(rig);
    for (const std::string& clip : model.Clips()) {
      if (!Matches(request.clips, clip)) continue;
      for (const float moment : Moments(request, model.Duration(clip))) {
        auto& skeleton = Scenes::Active().AddChild(rig).Add<Skeleton>(rig);
        skeleton.Play(clip);
        skeleton.Seek(moment);
        // Shows the rig's name after its last slash. Without a slash, rfind gives npos, and npos +
        // 1 wraps to 0, which keeps the whole name.
        cells.push_back({&skeleton, fmt::format("{}\n{} {:.2f}", rig.substr(rig.rfind('/') + 1), clip, moment)});
      }
    }
  }
  if (cells.empty()) throw std::runtime_error("no clip of any rig matches");
  return cells;
}

/// One frame for all the cells, so that their origins line up and movement shows.
Rect CommonBounds(const std::vector<Cell>& cells) {
  // Starting from zero keeps the rig's origin inside the frame even when all the drawings lie to
  // one side of it.
  Vec2 min(0), max(0);
  for (const Cell& cell : cells) {
    const Rect bounds = cell.skeleton->LocalBounds();
    min = glm::min(min, bounds.min);
    max = glm::max(max, bounds.Max());
  }
  // A side of at least 1 keeps the divisions by this size in ColumnsFor and DrawSheet from
  // dividing by zero.
  return {min, glm::max(max - min, 1.0f)};
}

/// As near to a square sheet as keeps each clip's moments in one row.
int ColumnsFor(const Request& request, int cellCount, Vec2 cellSize) {
  if (request.columns > 0) return request.columns;
  const int moments = request.times.empty() ? request.steps : static_cast<int>(request.times.size());
  // For 24 square cells with 4 moments per clip, the root is 4.9, which is 1.2 clips and rounds up
  // to 2, so a row has 8 columns. Rounding to whole clips keeps a clip from being split between
  // rows.
  const float square = std::sqrt(static_cast<float>(cellCount) * cellSize.y / cellSize.x);
  return std::min(cellCount, moments * static_cast<int>(std::ceil(square / static_cast<float>(moments))));
}

/// Lays the cells out in a world whose unit is one pixel.
void DrawSheet(const Request& request) {
  const std::vector<Cell> cells = PoseCells(request);
  const Rect bounds = CommonBounds(cells);
  const int count = static_cast<int>(cells.size()), columns = ColumnsFor(request, count, bounds.size);
  // Rounds the rows up: 10 cells in 4 columns need (10 + 3) / 4 = 3 rows.
  const Vec2 grid(columns, (count + columns - 1) / columns);
  const Vec2 fitting = kFittedSide / (grid * bounds.size);
  // Fitting can shrink the drawings but not enlarge them past their own pixels; only an explicit
  // zoom can.
  const float scale =
      request.zoom > 0 ? request.zoom * kPixelsPerUnit : std::min({fitting.x, fitting.y, kPixelsPerUnit});
  const Vec2 cellSize =
      glm::ceil(Vec2(std::max(bounds.size.x * scale, kNarrowestCell), bounds.size.y * scale + kLabelRoom));
  const Vec2 sheet = grid * cellSize;
  // Label strips and narrowest widths are added after fitting, so even a fitted sheet can outgrow
  // this limit when there are many cells.
  if (std::max(sheet.x, sheet.y) > kLongestSide)
    throw std::runtime_error("the sheet is too large: zoom out or ask for less");

  for (int i = 0; i < count; ++i) {
    // The sheet's top left corner is the world's origin and rows go down. With 4 columns, cell 5
    // is in column 1 of row 1, so its bottom centre is at (1.5, -2) cells.
    const Vec2 bottom = Vec2(i % columns + 0.5f, -(i / columns + 1)) * cellSize;
    // Shifts the rig so that the common frame is centred in the cell and stands on top of the
    // label strip.
    const Vec2 origin = bottom + Vec2(0, kLabelRoom) - Vec2(bounds.Centre().x, bounds.min.y) * scale;
    cells[i].skeleton->GetNode().SetLocalPosition(origin).SetLocalScale(scale);
    Node& label = Scenes::Active().AddChild("Label", bottom + Vec2(0, kLabelRoom / 2));
    label.Add<TextRenderer>(cells[i].label, TextStyle{.size = kLabelSize}).color = Color::Hex(0x203040);
  }
  auto& camera = Scenes::Active().AddChild("Camera", sheet * Vec2(0.5f, -0.5f)).Add<Camera>();
  // Half the sheet's height, with the screen resized to the sheet below, makes one world unit one
  // pixel.
  camera.orthographicSize = sheet.y / 2;
  camera.background = Color::Hex(0xC9DDE4);
  Screen::Resize(Vec2i(sheet));
  Display({.offscreen = true}).Screenshot(request.out);
}

int Main(int argc, char** argv) {
  Request request;
  CLI::App commandLine("Draws rigs at chosen moments of their clips.", "contact-sheet");
  commandLine.add_option("out", request.out, "The PNG file to write")->required();
  commandLine.add_option("--rig", request.rigs, "Rigs, with * for any text")->required()->delimiter(',');
  commandLine.add_option("--clip", request.clips, "Clips, with * for any text; all by default")->delimiter(',');
  commandLine.add_option("--times", request.times, "The moments to show, in seconds")->delimiter(',');
  commandLine.add_option("--steps", request.steps, "Without --times: this many moments from start to end")
      ->check(CLI::PositiveNumber);
  commandLine.add_option("--columns", request.columns, "Pictures in a row");
  commandLine.add_option("--zoom", request.zoom, "Pixels for each pixel of the drawing; fitted by default");
  // Returns from Main on bad arguments or a request for help, before any engine is started.
  CLI11_PARSE(commandLine, argc, argv);

  try {
    // Has to outlive DrawSheet, which builds its nodes in this engine's active scene.
    const Engine engine({.dataDir = std::filesystem::temp_directory_path(), .seed = 1});
    DrawSheet(request);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "contact-sheet: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace molarkit

int main(int argc, char** argv) { return molarkit::Main(argc, argv); }
