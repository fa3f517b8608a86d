/*
 * Keeps scene templates and loaded scenes by index, and turns load requests into nodes under the
 * root. `Load` only checks the index and queues the request, so the scene that asks is not
 * destroyed under its own running code. `FinishLoads` later takes the queue in order and hands
 * each request to `LoadNow`.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <stdexcept>

#include "engine/core/run_state.h"
#include "engine/scene/world.h"

namespace molarkit::Scenes {
namespace {

struct State {
  std::map<int, Template> registered;
  std::map<int, Ref<Node>> loaded;
  std::vector<std::pair<int, Mode>> requests;
  Ref<Node> persistent = Root().AddChild("Persistent");
  // Gives `Active` a node to return before the first load. It is no exception to the clearing in
  // `LoadNow`, so the first `Alone` load destroys it.
  Ref<Node> active = Root().AddChild("Empty");
  int activeIndex = -1;
};

void LoadNow(int index, Mode mode) {
  State& state = RunState<State>();
  if (mode == Mode::Alone) {
    for (Node* scene : Root().Children()) {
      if (state.persistent != scene) scene->Destroy();
    }
    // The old scenes are torn down before the new one is built, so their teardown cannot touch its
    // objects.
    World::Get().DestroyDoomed();
  }
  const Template& recipe = state.registered.at(index);
  Root().Spawn(recipe.name, [&](Node& scene) {
    // Recorded before the build, because `SetActive` ignores a scene that is not loaded, and the
    // recipe's own code may already ask for `Active`.
    state.loaded[index] = scene;
    if (mode == Mode::Alone) SetActive(index);
    recipe.build(scene);
  });
  World::Get().DestroyDoomed();
}

}  // namespace

void Register(int index, Template scene) { RunState<State>().registered[index] = std::move(scene); }

void Load(int index, Mode mode) {
  State& state = RunState<State>();
  if (!state.registered.contains(index)) throw std::logic_error(fmt::format("no scene has the index {}", index));
  state.requests.emplace_back(index, mode);
}

void ReloadActive() { Load(ActiveIndex()); }
bool IsLoading() { return !RunState<State>().requests.empty(); }
bool IsLoaded(int index) {
  const auto& loaded = RunState<State>().loaded;
  const auto scene = loaded.find(index);
  // An entry outlives its scene, so the index alone proves nothing: the reference is empty once
  // the node is destroyed.
  return scene != loaded.end() && scene->second;
}

Node& Active() { return *RunState<State>().active; }
int ActiveIndex() { return RunState<State>().activeIndex; }

void SetActive(int index) {
  if (!IsLoaded(index)) return;
  State& state = RunState<State>();
  state.active = state.loaded[index];
  state.activeIndex = index;
}

Node& Persistent() { return *RunState<State>().persistent; }
Node& Root() { return World::Get().Root(); }

void FinishLoads() {
  // The queue is emptied first, so a load requested while a scene is built waits for the next
  // call. A load that throws is logged, and the ones after it still run.
  for (const auto& request : std::exchange(RunState<State>().requests, {})) {
    Guarded(Root(), [&] { LoadNow(request.first, request.second); });
  }
}

}  // namespace molarkit::Scenes
