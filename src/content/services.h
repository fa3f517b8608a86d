#pragma once

namespace molarkit {
class Node;
}

/// The service objects that live for the whole run. Those of a scene that is loaded again destroy themselves.
namespace molarkit::content {

/// For the boot scene: the event bus, the game state, the saved data, analytics and developer mode.
void AddBootServices(Node& scene);

/// For the main scene: the sounds, the object pool and the sprite registry.
void AddMainServices(Node& scene);

}  // namespace molarkit::content
