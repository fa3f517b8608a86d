#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/animation/skeleton.h"
#include "engine/app/app.h"
#include "engine/app/screen_size.h"
#include "engine/core/application.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/draw/text_renderer.h"
#include "engine/scene/scenes.h"

namespace molarkit {
namespace {

constexpr const char* kTitle = "Molarkit";
constexpr int kBadUsage = 2;

void BuildWelcome(Node& scene) {
  scene.AddChild("Camera").Add<Camera>().orthographicSize = 7.2f;
  scene.AddChild("Room").Add<SpriteRenderer>(Sprite::Load("themes/meadow/treatment_room"));
  scene.AddChild("Patient").Add<Skeleton>("patients/chair/lion").Play("1_Sit_idle", true);
  scene.AddChild("Title", {-9, 6}).Add<TextRenderer>(kTitle, TextStyle{.size = 1.2f, .outline = 0.1f});
}

void Declare(CLI::App& commandLine, AppOptions& options) {
  const auto setSize = [&options](const std::string& text) {
    const auto size = ParseScreenSize(text);
    if (!size) throw CLI::ValidationError("--size", "expected a width and a height such as 1280x720");
    options.engine.screenSize = *size;
  };
  commandLine.set_version_flag("--version", fmt::format("{} {}", kTitle, Application::Version()));
  commandLine.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
  commandLine.add_flag("--fullscreen", options.display.fullscreen, "Fill the screen");
  commandLine.add_option("--data-dir", options.engine.dataDir, "Where the saved game is kept")->type_name("DIR");
}

int Main(int argc, char** argv) {
  AppOptions options{.display = {.title = kTitle, .icon = "ui/logo/icon"}};
  CLI::App commandLine("Be the dentist of fifteen animals.", "molarkit");
  Declare(commandLine, options);
  try {
    commandLine.parse(argc, argv);
    App app(options);
    Scenes::Register(0, {"Welcome", BuildWelcome});
    Scenes::Load(0);
    app.Run();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& answered) {
    return commandLine.exit(answered);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "molarkit: {} (see --help)\n", error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "molarkit: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace molarkit

int main(int argc, char** argv) { return molarkit::Main(argc, argv); }
