/*
 * Keeps copies of templates and reuses the inactive ones. A pool is identified by the template's
 * address together with the keep flag, so one template can have two separate pools. `GetCopy`
 * creates the pool on demand and adds a copy when none is free, and releasing a copy makes it
 * available again by deactivating it.
 */
#include "game/data/object_pool.h"

#include <algorithm>

#include "base/keep_first.h"
#include "base/spawn_inactive.h"

namespace molarkit {

Node* ObjectPoolBase::CreateCopies(const Template& recipe, int amount, bool isNotRelease) {
  if (FindPool(recipe, isNotRelease)) return nullptr;
  pools_.push_back({&recipe, isNotRelease});
  for (int i = 0; i < amount; ++i) AddCopy(recipe, isNotRelease);
  return amount > 0 ? FindPool(recipe, isNotRelease)->copies.front().Get() : nullptr;
}

Node& ObjectPoolBase::GetCopy(const Template& recipe, Vec3 position, float rotation, bool isNotRelease) {
  // With an amount of 0 this just ensures that the pool exists, so `FindPool` cannot give null on
  // the next line.
  CreateCopies(recipe, 0, isNotRelease);
  auto& copies = FindPool(recipe, isNotRelease)->copies;
  // Copies destroyed elsewhere leave empty references, which the search below would dereference.
  std::erase(copies, Ref<Node>());
  const auto free = std::ranges::find_if(copies, [](const Ref<Node>& copy) { return !copy->IsActive(); });
  Node& copy = free != copies.end() ? **free : AddCopy(recipe, isNotRelease);
  // Activation comes last, so a reused copy does not become active at its old place.
  copy.SetPosition(position).SetRotation(rotation).SetActive(true);
  return copy;
}

void ObjectPoolBase::ReleaseObject(Node& copy) {
  copy.SetParent(GetNode());
  copy.SetActive(false);
}

void ObjectPoolBase::ReleaseAll() {
  std::vector<Ref<Node>> released;  // Gathered first: a copy may use the pool as it is deactivated.
  for (Pool& pool : pools_) {
    std::erase(pool.copies, Ref<Node>());
    if (!pool.isNotRelease) released.insert(released.end(), pool.copies.begin(), pool.copies.end());
  }
  for (const Ref<Node>& copy : released) ReleaseObject(*copy);
}

ObjectPoolBase::Pool* ObjectPoolBase::FindPool(const Template& recipe, bool isNotRelease) {
  const auto pool = std::ranges::find_if(
      pools_, [&](const Pool& each) { return each.recipe == &recipe && each.isNotRelease == isNotRelease; });
  return pool == pools_.end() ? nullptr : &*pool;
}

Node& ObjectPoolBase::AddCopy(const Template& recipe, bool isNotRelease) {
  Node& copy = SpawnInactive(GetNode(), recipe);
  FindPool(recipe, isNotRelease)->copies.push_back(copy);
  return copy;
}

void ObjectPool::OnCreate() {
  if (!KeepFirst(Instance, *this)) return;
  for (const auto& [pref, amount, isNotRelease] : prefAmounts) {
    if (pref) CreateCopies(*pref, amount, isNotRelease);
  }
}

}  // namespace molarkit
