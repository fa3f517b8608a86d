#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/core/signal.h"

/// Templates and data assets by path. Content adds them at start-up, and they stay where they are for the whole run.
namespace molarkit::Resources {

template <class T>
struct Shelf : std::map<std::string, T, std::less<>> {};

template <class T>
T& Add(std::string path, T resource) {
  return RunState<Shelf<T>>().insert_or_assign(std::move(path), std::move(resource)).first->second;
}

/// Null when there is no `T` at `path`.
template <class T>
T* Find(std::string_view path) {
  auto& shelf = RunState<Shelf<T>>();
  const auto found = shelf.find(path);
  return found == shelf.end() ? nullptr : &found->second;
}

[[noreturn]] void ThrowMissing(std::string_view path);

/// Throws when there is no `T` at `path`.
template <class T>
T& Load(std::string_view path) {
  if (T* resource = Find<T>(path)) return *resource;
  ThrowMissing(path);
}

/// Every `T` in `folder` and the folders below it, ordered by path.
template <class T>
std::vector<T*> LoadAll(const std::string& folder) {
  std::vector<T*> resources;
  for (auto& [path, resource] : RunState<Shelf<T>>()) {
    if (path.starts_with(folder + '/')) resources.push_back(&resource);
  }
  return resources;
}

/// Asks the caches of pictures and sounds to let go of what is no longer in use.
void ReleaseUnused();
Signal<>& OnReleaseUnused();

}  // namespace molarkit::Resources
