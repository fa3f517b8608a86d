/*
 * Takes pictures in two ways. `Screenshot` captures at once, and `SaveIn` writes the result for
 * both save methods and for the routine, while `CaptureScreenshot` only places a request. `PathIn`
 * names the files for both ways.
 */
#include "base/camera_take_screen_shot.h"

#include <fmt/chrono.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "platform/device.h"
#include "platform/services.h"

namespace molarkit {
namespace {

std::string DesktopDir() { return platform::Get<platform::Device>().DesktopDir(); }

// A given name is used as it stands, so the caller supplies the extension.
std::string PathIn(const std::string& folder, const std::string& fileName) {
  if (!fileName.empty()) return folder + '/' + fileName;
  return fmt::format("{}/SS-{:%Y.%m.%d.%H.%M.%S}.png", folder, Time::Local(Time::Wall()));
}

}  // namespace

Picture CameraTakeScreenShot::Screenshot() const {
  return Display::Current().Capture({.upscale = UpScale, .overlays = false});
}

std::string CameraTakeScreenShot::SaveScreenshot(const std::string& fileName) const {
  return SaveIn(DesktopDir(), fileName);
}

std::string CameraTakeScreenShot::SaveScreenshotToPersistentData(const std::string& fileName) const {
  return SaveIn(Application::DataDir(), fileName);
}

std::string CameraTakeScreenShot::SaveIn(const std::string& folder, const std::string& fileName) const {
  const std::string path = PathIn(folder, fileName);
  SavePng(Screenshot(), path);
  return path;
}

std::string CameraTakeScreenShot::CaptureScreenshot() {
  const std::string path = PathIn(DesktopDir(), {});
  // Only a request: the path is returned before the file is there.
  Screenshots::Request(path);
  return path;
}

Routine CameraTakeScreenShot::TakeAllScreenshotRoutine() {
  // Goes through a copy, because the list may change while the routine is suspended.
  for (const Ref<Node>& subject : std::vector(gameObjects)) {
    for (const Ref<Node>& each : gameObjects) each->SetActive(each == subject);
    // Lets a frame pass with the new active states before the picture is taken.
    co_await EndOfFrame();
    SaveScreenshot(subject->name + ".png");
    co_await EndOfFrame();
  }
}

}  // namespace molarkit
