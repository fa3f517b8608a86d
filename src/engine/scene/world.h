#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace molarkit {

/// The root of all scenes, the lists of components that each phase calls, and the nodes that await destruction.
class World {
 public:
  static World& Get();
  World();

  Node& Root() { return root_; }

  /// Puts a component that has become live on the lists of the phases that it takes part in.
  void Enlist(Component& component);
  void Run(Phase phase);

  void Doom(Node& node, float delay);
  /// The component goes at the end of the frame, and its node stays.
  void Doom(Component& component);
  /// Destroys the nodes whose time has come, and those that their teardown dooms.
  void DestroyDoomed();

  void NotifyPause(bool paused);
  void NotifyQuit();

 private:
  struct Doomed {
    Ref<Node> node;
    double due;
  };

  static void Call(Component& component, Phase phase);
  static std::vector<Ref<Component>> CreatedComponents(const Node& top);
  static void TearDown(Node& node);
  static void TearDown(Component& component);

  Node root_{"World"};
  std::array<std::vector<Ref<Component>>, static_cast<size_t>(Phase::Layout) + 1> lists_;
  std::vector<Doomed> doomed_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace molarkit
