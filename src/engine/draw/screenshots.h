#pragma once

#include <string>
#include <vector>

namespace molarkit {

struct ScreenshotOptions {
  /// The picture is this many times as wide and as high as the screen.
  int upscale = 1;
  /// Leaves the camera's background clear.
  bool transparent = false;
  /// Off, it shows the camera's view without the UI.
  bool overlays = true;
};

namespace Screenshots {

struct Order {
  std::string path;
  ScreenshotOptions options;
};

/// Has the next frame that is drawn saved as a PNG file. A failure is logged.
void Request(std::string path, const ScreenshotOptions& options = {});
/// The requests since the last call. The display takes them.
std::vector<Order> TakeRequests();

}  // namespace Screenshots
}  // namespace molarkit
