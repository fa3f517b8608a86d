/*
 * Starts a run, takes it through its frames and ends it. `Step` fixes the order in which the
 * systems see a frame: time and input come first, then physics, the component phases with routines
 * and tweens between them, and last the destroying, the scene loads and the layout. Preferences
 * are flushed after each step, on a change of pause and at the end.
 */
#include "engine/engine.h"

#include <filesystem>

#include <SDL_filesystem.h>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"

namespace molarkit {
namespace {

std::string AssetsBesideProgram() {
  // SDL may return null here; the path is then "assets", relative to the working folder.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
  return std::string(folder ? folder.get() : "") + "assets";
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
  Application::SetFolders(options.dataDir, options.assetDir.empty() ? AssetsBesideProgram() : options.assetDir);
  std::error_code error;
  std::filesystem::create_directories(options.dataDir, error);
  if (error) Log::Warning("cannot make the data folder {}: {}", options.dataDir, error.message());

  Screen::Resize(options.screenSize);
  if (options.seed) {
    Random::Seed(*options.seed);
    Time::SimulateWallClock();
  }
  MainThreadQueue::RunPass();  // The queue must exist before any other thread can reach for it.
}

Engine::~Engine() {
  Application::Quit();
  World::Get().NotifyQuit();
  Preferences::Flush();
  const auto scenes = Scenes::Root().Children();
  // The newest scene goes first. `Destroy` only hands a node to the world, and `DestroyDoomed`
  // does the rest.
  for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) (*scene)->Destroy();
  World::Get().DestroyDoomed();
  // Comes last, since callbacks during the teardown may still ask for `RunState`.
  ReleaseRunState();
}

void Engine::Step(float realSeconds) {
  World& world = World::Get();
  Scheduler& scheduler = Scheduler::Get();

  Time::Advance(realSeconds);
  Input::Update();
  // Runs the `FixedUpdate` phase itself, as often as the elapsed time demands, perhaps not at all.
  Physics::Update();
  world.Run(Phase::Start);
  MainThreadQueue::RunPass();
  world.Run(Phase::Update);
  scheduler.Update();
  tween::Update();
  world.Run(Phase::Animate);
  world.Run(Phase::LateUpdate);
  scheduler.ResumeEndOfFrame();
  scheduler.Sweep();
  world.DestroyDoomed();
  Scenes::FinishLoads();
  // Follows the destroying and the loads, so that the tree is laid out as they leave it.
  world.Run(Phase::Layout);
  Preferences::Flush();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  // This is only queued. A touch that was held ends without a tap once the steps go on.
  if (paused) Input::Feed({PointerEvent::Type::Cancel});
  World::Get().NotifyPause(paused);
  Preferences::Flush();
}

}  // namespace molarkit
