/*
 * Keeps the program's folders, frame rate and wish to quit in one `RunState`, so that each engine
 * starts with empty folders, 60 frames a second and no request to quit. `SetFolders` has to come
 * before anything that reads the folders.
 */
#include "engine/core/application.h"

#include "engine/core/run_state.h"

namespace molarkit::Application {
namespace {

struct State {
  std::string dataDir, assetDir;
  int targetFrameRate = 60;
  bool quitting = false;
};

}  // namespace

std::string_view Version() { return MOLARKIT_VERSION; }

const std::string& DataDir() { return RunState<State>().dataDir; }
const std::string& AssetDir() { return RunState<State>().assetDir; }

void SetFolders(std::string dataDir, std::string assetDir) {
  RunState<State>().dataDir = std::move(dataDir);
  RunState<State>().assetDir = std::move(assetDir);
}

int TargetFrameRate() { return RunState<State>().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { RunState<State>().targetFrameRate = framesPerSecond; }

// Only raises a flag, which nothing here lowers again during the run.
void Quit() { RunState<State>().quitting = true; }
bool IsQuitting() { return RunState<State>().quitting; }

}  // namespace molarkit::Application
