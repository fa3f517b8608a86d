#pragma once

#include "engine/scene/node.h"

/// The scenes: each is a node under the root, built from a template that is known by its index.
namespace molarkit::Scenes {

enum class Mode { Alone, OnTop };

void Register(int index, Template scene);

/// Loads at the end of the frame. `Alone` first destroys every loaded scene, and makes the new one the active one.
/// Throws for an index that is not registered.
void Load(int index, Mode mode = Mode::Alone);
void ReloadActive();
/// A requested load has not happened yet.
bool IsLoading();
bool IsLoaded(int index);

/// The scene in which new objects are made.
Node& Active();
/// -1 before the first load.
int ActiveIndex();
/// Does nothing for a scene that is not loaded.
void SetActive(int index);

/// The parent of the objects that survive every load.
Node& Persistent();
inline void KeepAcrossLoads(Node& node) { node.SetParent(Persistent()); }

/// The parent of all scenes, for searches: `Scenes::Root().Find("name")`, `Scenes::Root().GetAllBelow<T>()`.
Node& Root();

/// Carries out the requested loads. The engine calls it at the end of each frame.
void FinishLoads();

}  // namespace molarkit::Scenes
