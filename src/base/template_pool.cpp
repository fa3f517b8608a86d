/*
 * Hands out copies of templates and takes them back for reuse. A copy moves between two records:
 * its template's waiting list, where it is inactive under the pool's node, and spawnedObjects_,
 * which remembers the template it came from. SpawnNode takes from the front of the waiting list
 * and Recycle adds to its end. The static functions work on instance(), so a newer pool takes over
 * with empty lists of its own.
 */
#include "base/template_pool.h"

#include <algorithm>

#include "base/spawn_inactive.h"
#include "engine/core/application.h"
#include "engine/scene/scenes.h"

namespace molarkit::Base {
namespace {

constexpr float kRemovalDelay = 0.05f;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace

Ref<ObjectPool> ObjectPool::instance() {
  // A pool that is already in the scenes is preferred to a new one. The result can be null while
  // the program is ending.
  if (!instance_) instance_ = Scenes::Root().GetBelow<ObjectPool>();
  if (!instance_ && !Application::IsQuitting()) instance_ = Scenes::Active().AddChild("ObjectPool").Add<ObjectPool>();
  return instance_;
}

void ObjectPool::OnCreate() {
  // Has to come first, because CreateStartupPools fills the pool that instance() returns.
  instance_ = this;
  if (startupPoolMode == StartupPoolMode::OnCreate) CreateStartupPools();
}

void ObjectPool::OnStart() {
  if (startupPoolMode == StartupPoolMode::OnStart) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  if (std::exchange(instance()->startupPoolsCreated_, true)) return;
  for (const auto& [size, recipe] : instance()->startupPools) {
    if (recipe) CreatePool(*recipe, size);
  }
}

void ObjectPool::CreatePool(const Template& recipe, int initialPoolSize) {
  ObjectPool& self = *instance();
  // An empty list is not null, so a template whose copies are all out keeps its pool.
  if (self.CopiesOf(recipe)) return;
  Pool pool{&recipe};
  while (std::ssize(pool.copies) < initialPoolSize) pool.copies.push_back(SpawnInactive(self.GetNode(), recipe));
  self.pooledObjects_.push_back(std::move(pool));
}

// The result points into pooledObjects_, so it must not be used after a pool has been added or
// removed.
std::vector<Ref<Node>>* ObjectPool::CopiesOf(const Template& recipe) {
  const auto pool = std::ranges::find(pooledObjects_, &recipe, &Pool::recipe);
  if (pool == pooledObjects_.end()) return nullptr;
  std::erase(pool->copies, Ref<Node>());
  return &pool->copies;
}

Node& ObjectPool::SpawnNode(const Template& recipe, Node* parent, Vec3 position, float rotation) {
  ObjectPool& self = *instance();
  auto* waiting = self.CopiesOf(recipe);
  Ref<Node> copy;
  if (waiting && !waiting->empty()) {
    copy = waiting->front();
    waiting->erase(waiting->begin());
  } else {
    copy = SpawnInactive(self.GetNode(), recipe);
  }
  // Recorded before the copy is activated, so a component that recycles it on activation finds the
  // record.
  if (waiting) self.spawnedObjects_.push_back({copy, &recipe});

  copy->SetParent(parent ? *parent : Scenes::Active());
  // The pose is local, so it is set after the parent, and activation comes last so that components
  // start with the final pose.
  copy->SetLocalPosition(position).SetLocalRotation(rotation).SetLocalScale(1).SetActive(true);
  return *copy;
}

void ObjectPool::Recycle(Node& copy) {
  if (!instance()) return copy.Destroy();
  ObjectPool& self = *instance();
  copy.SetParent(self.GetNode());

  auto& spawned = self.spawnedObjects_;
  std::erase_if(spawned, [](const SpawnedCopy& record) { return !record.copy; });
  const auto record = std::ranges::find_if(spawned, [&](const SpawnedCopy& each) { return each.copy == &copy; });
  // Recycling a copy twice ends here: the first call removed its record, so the second destroys
  // the node, and CopiesOf later drops the dead reference.
  if (record == spawned.end()) return copy.Destroy();
  if (auto* waiting = self.CopiesOf(*record->recipe)) waiting->push_back(copy);
  spawned.erase(record);
  copy.SetActive(false);
}

void ObjectPool::RecycleAll(const Template& recipe) {
  // Spawned returns a separate list, so Recycle may remove records while this loop runs.
  for (Node* copy : Spawned(&recipe)) Recycle(*copy);
}

void ObjectPool::RecycleAll() {
  for (Node* copy : Spawned(nullptr)) Recycle(*copy);
}

bool ObjectPool::IsSpawned(const Node& copy) { return std::ranges::count(Spawned(nullptr), &copy) > 0; }

int ObjectPool::CountAllPooled() {
  int count = 0;
  // CountPooled may drop dead copies from a pool, but it leaves the pools themselves in place, so
  // the loop stays valid.
  for (const Pool& pool : instance()->pooledObjects_) count += CountPooled(*pool.recipe);
  return count;
}

std::vector<Node*> ObjectPool::Pooled(const Template& recipe) {
  std::vector<Node*> copies;
  if (const auto* waiting = instance()->CopiesOf(recipe)) {
    for (const Ref<Node>& copy : *waiting) copies.push_back(copy.Get());
  }
  return copies;
}

std::vector<Node*> ObjectPool::Spawned(const Template* recipe) {
  std::vector<Node*> copies;
  for (const SpawnedCopy& record : instance()->spawnedObjects_) {
    if (record.copy && (!recipe || record.recipe == recipe)) copies.push_back(record.copy.Get());
  }
  return copies;
}

std::vector<Node*> ObjectPool::GetPooledByName(std::string_view name) {
  std::vector<Node*> children = instance()->GetNode().Children();
  std::erase_if(children, [&](const Node* child) { return !Contains(child->name, name); });
  return children;
}

void ObjectPool::RemovePooledByName(std::string name) {
  instance()->StartRoutine(instance()->RemoveSoon(std::move(name)));
}

// The name is taken by value because the routine resumes after its caller has returned.
Routine ObjectPool::RemoveSoon(std::string name) {
  co_await Seconds(kRemovalDelay);
  const std::vector<Node*> copies = GetPooledByName(name);
  for (Node* copy : copies) {
    // Leaving the pool's node first means that GetPooledByName no longer finds the copy, whenever
    // the destruction takes effect.
    copy->SetParent(Scenes::Active());
    copy->Destroy();
  }
  const auto pools = std::erase_if(pooledObjects_, [&](const Pool& pool) { return Contains(pool.recipe->name, name); });
  Log::Info("--RemovePooledByName '{}' realObj: {}   poolObj: {}", name, copies.size(), pools);
}

}  // namespace molarkit::Base
