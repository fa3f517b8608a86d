#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace molarkit {

/// A pool that is filled at start-up.
struct PrefAmount {
  const Template* pref = nullptr;
  int amount = 0;
  bool isNotRelease = false;
};

/// Hands out copies of templates and takes them back for the next use. A copy is free while its own active flag is off.
/// A template is known by its address, so it must be one that `Resources` keeps.
///
/// With `isNotRelease` a copy belongs to the keep pools, which `ReleaseAll` leaves alone.
class ObjectPoolBase : public Component {
 public:
  std::vector<PrefAmount> prefAmounts;

  /// Makes a pool of free copies and returns the first. Does nothing, and returns null, when there is a pool already.
  Node* CreateCopies(const Template& recipe, int amount = 30, bool isNotRelease = false);
  /// An active copy at that place in the world: the first free one, or else a new one.
  Node& GetCopy(const Template& recipe, Vec3 position = Vec3(0), float rotation = 0, bool isNotRelease = false);
  /// Takes the copy back under the pool's node and deactivates it.
  void ReleaseObject(Node& copy);
  void ReleaseAll();

 private:
  struct Pool {
    const Template* recipe;
    bool isNotRelease;
    std::vector<Ref<Node>> copies;
  };

  Pool* FindPool(const Template& recipe, bool isNotRelease);
  /// Adds a free copy to a pool that exists.
  Node& AddCopy(const Template& recipe, bool isNotRelease);

  std::vector<Pool> pools_;
};

/// The game's pool, which lives for the whole run.
class ObjectPool final : public ObjectPoolBase {
 public:
  static inline Ref<ObjectPool> Instance;

 private:
  void OnCreate() override;
};

}  // namespace molarkit
