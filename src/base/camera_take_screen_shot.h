#pragma once

#include <string>
#include <vector>

#include "engine/app/display.h"
#include "engine/scene/component.h"

namespace molarkit {

/// A developer's tool that takes large pictures of the main camera's view, without the UI.
/// Whatever takes or saves a picture at once throws when that fails.
class CameraTakeScreenShot final : public Component {
 public:
  /// The picture is this many times as wide and as high as the screen.
  int UpScale = 4;
  /// What `SaveAllScreenshot` takes pictures of.
  std::vector<Ref<Node>> gameObjects;

  Picture Screenshot() const;

  /// Each saves a PNG file, on the desktop or in the data folder, and returns its path. Without a name the file is
  /// named after the time.
  std::string SaveScreenshot(const std::string& fileName = {}) const;
  std::string SaveScreenshotToPersistentData(const std::string& fileName = {}) const;
  /// Has the next frame saved on the desktop just as the screen shows it, and returns the path.
  static std::string CaptureScreenshot();

  /// Shows each of `gameObjects` alone in turn, and saves it under its name.
  void SaveAllScreenshot() { StartRoutine(TakeAllScreenshotRoutine()); }
  Routine TakeAllScreenshotRoutine();

 private:
  std::string SaveIn(const std::string& folder, const std::string& fileName) const;
};

}  // namespace molarkit
