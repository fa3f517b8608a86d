#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace molarkit::Base {

enum class StartupPoolMode { OnCreate, OnStart, CallManually };

struct StartupPool {
  int size = 0;
  const Template* recipe = nullptr;
};

/// The framework's pool of reusable copies, apart from the game's own `molarkit::ObjectPool`. A copy is either inactive
/// under the pool's node, or spawned. A template is known by its address, so it must be one that `Resources` keeps.
///
/// Where an operation has a type parameter, a component type gives that component of each copy in place of its node.
class ObjectPool final : public Component {
 public:
  StartupPoolMode startupPoolMode = StartupPoolMode::OnCreate;
  std::vector<StartupPool> startupPools;

  /// The newest pool. When there is none, one is made in the active scene, unless the program is ending.
  static Ref<ObjectPool> instance();

  /// Only the first call on a pool does anything.
  static void CreateStartupPools();
  /// Does nothing for a template that has a pool.
  static void CreatePool(const Template& recipe, int initialPoolSize = 0);

  /// An active copy of scale 1, with a pose that is local to `parent`, or to the active scene. It is the copy that has
  /// waited longest, or a new one. The copy of a template without a pool is not recorded as spawned.
  template <class T = Node>
  static T& Spawn(const Template& recipe, Node* parent = nullptr, Vec3 position = Vec3(0), float rotation = 0) {
    return As<T>(SpawnNode(recipe, parent, position, rotation));
  }
  template <class T = Node>
  static T& Spawn(const Template& recipe, Vec3 position, float rotation = 0) {
    return Spawn<T>(recipe, nullptr, position, rotation);
  }

  /// Takes a spawned copy back. Any other node is destroyed.
  static void Recycle(Node& copy);
  static void Recycle(const Component& component) { Recycle(component.GetNode()); }
  static void RecycleAll(const Template& recipe);
  static void RecycleAll();

  static bool IsSpawned(const Node& copy);
  static int CountPooled(const Template& recipe) { return static_cast<int>(Pooled(recipe).size()); }
  static int CountSpawned(const Template& recipe) { return static_cast<int>(Spawned(&recipe).size()); }
  static int CountAllPooled();

  /// `list`, emptied unless `appendList`, and then the template's copies that wait in the pool or are out of it.
  template <class T = Node>
  static std::vector<T*> GetPooled(const Template& recipe, std::vector<T*> list = {}, bool appendList = false) {
    return Extended(std::move(list), appendList, Pooled(recipe));
  }
  template <class T = Node>
  static std::vector<T*> GetSpawned(const Template& recipe, std::vector<T*> list = {}, bool appendList = false) {
    return Extended(std::move(list), appendList, Spawned(&recipe));
  }

  /// The children of the pool's node whose names contain `name`.
  static std::vector<Node*> GetPooledByName(std::string_view name);
  /// A moment later it destroys those children, and forgets the pools of the templates whose names contain `name`.
  static void RemovePooledByName(std::string name);

 private:
  struct Pool {
    const Template* recipe;
    std::vector<Ref<Node>> copies;
  };
  struct SpawnedCopy {
    Ref<Node> copy;
    const Template* recipe;
  };

  template <class T>
  static T& As(Node& copy) {
    if constexpr (std::same_as<T, Node>) {
      return copy;
    } else {
      return copy.Require<T>();
    }
  }
  template <class T>
  static std::vector<T*> Extended(std::vector<T*> list, bool keepsEntries, const std::vector<Node*>& copies) {
    if (!keepsEntries) list.clear();
    for (Node* copy : copies) list.push_back(&As<T>(*copy));
    return list;
  }

  static Node& SpawnNode(const Template& recipe, Node* parent, Vec3 position, float rotation);
  static std::vector<Node*> Pooled(const Template& recipe);
  /// Of every template, when given none.
  static std::vector<Node*> Spawned(const Template* recipe);

  void OnCreate() override;
  void OnStart() override;
  /// The template's waiting copies, rid of those that were destroyed. Null when it has no pool.
  std::vector<Ref<Node>>* CopiesOf(const Template& recipe);
  Routine RemoveSoon(std::string name);

  static inline Ref<ObjectPool> instance_;
  std::vector<Pool> pooledObjects_;
  std::vector<SpawnedCopy> spawnedObjects_;
  bool startupPoolsCreated_ = false;
};

/// The short forms for a template or a copy, which the pool's default arguments give.
using ObjectPoolExtensions = ObjectPool;

}  // namespace molarkit::Base
