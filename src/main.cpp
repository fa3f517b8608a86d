/*
 * Turns the command line into options, then builds the app, starts the game and runs it. The two
 * Declare functions bind options to the structs in Main, which parsing fills in, so those structs
 * must outlive the parse. The exit code is 0 for a normal run or an answered --help or --version,
 * 2 for bad arguments and 1 for any other standard exception.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "content/game.h"
#include "content/levels/levels.h"
#include "engine/app/app.h"
#include "engine/app/screen_size.h"
#include "engine/core/application.h"

namespace molarkit {
namespace {

constexpr const char* kTitle = "Molarkit";
constexpr int kBadUsage = 2;

void Declare(CLI::App& commandLine, AppOptions& options) {
  const auto setSize = [&options](const std::string& text) {
    const auto size = ParseScreenSize(text);
    // ValidationError is a kind of ParseError, so a malformed size ends in the same message and
    // exit code as any other bad argument.
    if (!size) throw CLI::ValidationError("--size", "expected a width and a height such as 1280x720");
    options.engine.screenSize = *size;
  };
  commandLine.set_version_flag("--version", fmt::format("{} {}", kTitle, Application::Version()));
  commandLine.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
  commandLine.add_flag("--fullscreen", options.display.fullscreen, "Fill the screen");
  commandLine.add_option("--data-dir", options.engine.dataDir, "Where the saved game is kept")->type_name("DIR");
}

void Declare(CLI::App& commandLine, content::GameOptions& options) {
  // The IsMember check on this option runs before the callback, so only names from PatientNames()
  // reach the dereference.
  const auto setPatient = [&options](const std::string& name) { options.patient = *EnumFromName<LevelId>(name); };
  // The pointer is kept so that --patient can require this option; giving a patient without a
  // level fails the parse.
  CLI::Option* level = commandLine.add_option("--level", options.level, "Open this level at once")
                           ->type_name("NAME")
                           ->check(CLI::IsMember(content::LevelNames()).description(""));
  commandLine.add_option_function<std::string>("--patient", setPatient, "Who sits in the chair in that level")
      ->type_name("ID")
      ->check(CLI::IsMember(content::PatientNames()).description(""))
      ->needs(level);
}

int Main(int argc, char** argv) {
  AppOptions options{.display = {.title = kTitle, .icon = "ui/logo/icon"}};
  CLI::App commandLine("Be the dentist of fifteen animals.", "molarkit");
  content::GameOptions game;
  Declare(commandLine, options);
  Declare(commandLine, game);
  try {
    // Parsing comes before App is constructed, so --help or a mistyped option ends the program
    // without starting the engine.
    commandLine.parse(argc, argv);
    App app(options);
    content::StartGame(game);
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
