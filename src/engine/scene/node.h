#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

/// Builds a tree under the node that it is given and sets the tree's references. Nothing in it runs until it returns.
using Builder = std::function<void(Node&)>;

/// A recipe for a tree of nodes, kept in `Resources`.
struct Template {
  std::string name;
  Builder build;
};

/// An object of the scene: a place in the tree, a pose, and components. A node owns its children and components.
///
/// The world has y up. Angles are in degrees, anticlockwise. z is depth only, and greater is farther away: it adds up
/// along the tree and is never scaled.
class Node final : public Tracked {
 public:
  explicit Node(std::string name);
  ~Node() override;

  std::string name;
  std::string tag;
  std::string layer;

  /// The names from the top of the tree down, joined by '/'.
  std::string Path() const override;

  // The tree.

  /// Null only for the root above all scenes.
  Node* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  Node& Child(int index) const { return *children_.at(static_cast<size_t>(index)); }
  /// A copy, so that the children may change while it is walked.
  std::vector<Node*> Children() const;
  /// The first descendant of that name, depth first, active or not.
  Node* Find(std::string_view descendantName) const;
  /// True also for `ancestor` itself.
  bool IsUnder(const Node& ancestor) const;

  Node& AddChild(std::string childName, Vec2 localPosition = Vec2(0));
  /// Adds a child that `build` completes before any of its components is created.
  Node& Spawn(std::string childName, const Builder& build);
  Node& Spawn(const Template& recipe) { return Spawn(recipe.name, recipe.build); }

  /// Becomes `parent`'s last child and keeps its pose in the world. Along an axis on which `parent` is scaled to
  /// nothing it keeps its local scale.
  void SetParent(Node& parent);
  /// The same, keeping the local pose.
  void SetParentKeepingLocalPose(Node& parent);
  /// Moves to that place among its siblings.
  void SetSiblingIndex(int index);

  /// The node's own flag.
  bool IsActive() const { return active_; }
  /// The node and all its ancestors are active.
  bool IsActiveInTree() const { return activeInTree_; }
  void SetActive(bool active);

  /// Removes the node and all under it at the end of the frame, or of the frame `delay` game seconds from now.
  void Destroy(float delay = 0);

  // Components.

  /// Inside a builder the component waits for the tree to be complete; on an active node it is created at once.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Throws when there is none.
  template <class T>
  T& Require() const {
    if (T* match = Get<T>()) return *match;
    ThrowMissing(typeid(T).name());
  }
  template <class T>
  T& GetOrAdd() {
    T* match = Get<T>();
    return match ? *match : Add<T>();
  }
  /// The nearest `T` on this node or an ancestor.
  template <class T>
  T* GetAbove() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetAbove<T>();
  }
  /// The `T` of this node and of each descendant that has one, depth first, active or not.
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> matches;
    Visit([&](const Node& node) {
      if (T* match = node.Get<T>()) matches.push_back(match);
    });
    return matches;
  }
  template <class T>
  T* GetBelow() const {
    const auto matches = GetAllBelow<T>();
    return matches.empty() ? nullptr : matches.front();
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The pose. Setters that take a `Vec2` leave z as it is.

  Vec3 LocalPosition() const { return localPosition_; }
  float LocalRotation() const { return localRotation_; }
  Vec2 LocalScale() const { return localScale_; }
  Node& SetLocalPosition(Vec3 position);
  Node& SetLocalPosition(Vec2 position) { return SetLocalPosition(Vec3(position, localPosition_.z)); }
  Node& SetLocalPosition(float x, float y) { return SetLocalPosition(Vec2(x, y)); }
  Node& SetLocalRotation(float degrees);
  Node& SetLocalScale(Vec2 scale);
  Node& SetLocalScale(float scale) { return SetLocalScale(Vec2(scale)); }

  Vec3 Position() const { return {ToWorld().origin, Z()}; }
  float Z() const;
  float Rotation() const;
  /// The product of the scales along the tree.
  Vec2 WorldScale() const;
  Node& SetPosition(Vec3 position) { return SetPosition(Vec2(position)).SetZ(position.z); }
  Node& SetPosition(Vec2 position);
  Node& SetPosition(float x, float y) { return SetPosition(Vec2(x, y)); }
  Node& SetZ(float z);
  Node& SetRotation(float degrees);

  /// Takes points of this node's space into the world.
  const Affine& ToWorld() const;
  Vec2 ToLocal(Vec2 worldPoint) const { return ToWorld().Inverse() * worldPoint; }

 private:
  friend class World;

  Component& Attach(std::unique_ptr<Component> component);
  void Visit(const std::function<void(const Node&)>& visitor) const;
  [[noreturn]] void ThrowMissing(const char* type) const;
  std::unique_ptr<Node> Detach();
  void MoveUnder(Node& parent);
  void InvalidatePose();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_{0};
  float localRotation_ = 0;
  Vec2 localScale_{1};
  mutable Affine toWorld_;
  mutable bool poseIsStale_ = true;

  bool active_ = true;
  bool activeInTree_ = false;
  bool dormant_ = false;  ///< Being built or torn down.
};

/// Runs a callback of the game. An exception is logged with the node's path and ends that callback only.
template <class Callback>
void Guarded(const Node& node, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& exception) {
    Log::Exception(node.Path(), exception);
  }
}

}  // namespace molarkit
