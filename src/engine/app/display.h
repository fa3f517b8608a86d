#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/screenshots.h"

namespace molarkit {

struct DisplayOptions {
  std::string title;
  /// The path of the sprite that is the window's icon. Optional.
  std::string icon;
  bool fullscreen = false;
  /// Draws into memory, and needs no desktop.
  bool offscreen = false;
};

struct Picture {
  Vec2i size{0};
  /// Straight colours as 0xAARRGGBB, row by row from the top.
  std::vector<std::uint32_t> pixels;
};

/// Throws when that fails.
void SavePng(Picture picture, const std::string& path);

/// Where the scenes are drawn: a window, or memory. It opens at `Screen::Size`, and must not outlive the `Engine`.
class Display {
 public:
  /// Throws when there is nothing to draw on.
  explicit Display(const DisplayOptions& options);
  ~Display();

  /// Throws in a run that has none.
  static Display& Current();

  /// Draws and shows the world and the overlays as they are now, and saves the screenshots that were requested.
  void Draw();
  /// Returns when the last frame is really finished. For timing it.
  void WaitUntilDrawn();
  /// The scenes as they are now. Throws when that fails.
  Picture Capture(const ScreenshotOptions& options = {});
  /// Saves the scenes as they are now as a PNG file. Throws when that fails.
  void Screenshot(const std::string& path, const ScreenshotOptions& options = {});

  /// Resizes the window and the `Screen`.
  void Resize(Vec2i size);
  /// Gives the `Screen` the size in pixels that fits the window now.
  void FitScreenToWindow();
  /// In the units of the window's events, which on a high-DPI desktop are not pixels.
  Vec2i WindowSize() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace molarkit
