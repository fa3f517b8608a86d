/*
 * Holds the scene tree: each node owns its children and components, and its parent pointer owns
 * nothing. Changes of activity are first written through the subtree, and only then do the
 * components get their callbacks. World transforms are cached and worked out on demand; a change
 * to a local pose merely marks the subtree stale. World setters convert to local values through
 * the parent.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace molarkit {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() { Expire(); }

// Leaves out the root: a "Button" in a "Menu" directly under the root is "Menu/Button". The root
// itself gives its own name.
std::string Node::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + '/' + name : name; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

// Searches depth first, so a match deep in an early child wins over a later direct child. The node
// itself is not considered.
Node* Node::Find(std::string_view descendantName) const {
  for (const auto& child : children_) {
    if (child->name == descendantName) return child.get();
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->IsUnder(ancestor)); }

void Node::Visit(const std::function<void(const Node&)>& visitor) const {
  visitor(*this);
  for (const auto& child : children_) child->Visit(visitor);
}

Node& Node::AddChild(std::string childName, Vec2 localPosition) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent_ = this;
  // Set without callbacks, as the new child has no components yet.
  child.activeInTree_ = activeInTree_;
  return child.SetLocalPosition(localPosition);
}

Node& Node::Spawn(std::string childName, const Builder& build) {
  Node& child = AddChild(std::move(childName));
  // While the node is dormant, nothing attached to it becomes live. The components get `OnCreate`
  // only after `build` has finished, when they can find each other.
  child.dormant_ = true;
  child.activeInTree_ = false;
  try {
    build(child);
  } catch (...) {
    child.Destroy();
    throw;
  }
  child.dormant_ = false;
  child.RefreshActivity();
  return child;
}

// Needs a parent, and leaves `parent_` pointing at it. The caller must put the result back into
// the tree, or the node dies with it.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::MoveUnder(Node& parent) {
  // Checked before anything moves, since a node below itself would cut the branch off in a cycle.
  if (parent.IsUnder(*this)) throw std::logic_error(Path() + " cannot become a child of " + parent.Path());
  parent.children_.push_back(Detach());
  parent_ = &parent;
  InvalidatePose();
}

void Node::SetParent(Node& parent) {
  if (&parent == parent_) return;
  // The world pose must be read before the move, while the old parent still counts.
  const Vec3 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale(), parentScale = parent.WorldScale();
  MoveUnder(parent);
  SetPosition(position).SetRotation(rotation);
  constexpr float kNothing = 1e-6f;
  for (const int axis : {0, 1}) {
    // World scale 2 under a parent of scale 4 becomes 0.5 here. Where the parent's scale is almost
    // 0, the old local scale stays. The field can be written directly because `SetRotation` has
    // just left the pose stale.
    if (std::abs(parentScale[axis]) > kNothing) localScale_[axis] = scale[axis] / parentScale[axis];
  }
  RefreshActivity();
}

void Node::SetParentKeepingLocalPose(Node& parent) {
  if (&parent == parent_) return;
  MoveUnder(parent);
  RefreshActivity();
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  // The node is already out of the list, so an index equal to the remaining count puts it last.
  parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

// All flags are settled before the first callback runs, since a callback may change the tree.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) component->Refresh();
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
  const bool activeInTree = active_ && !dormant_ && (!parent_ || parent_->activeInTree_);
  // A node whose state stays the same shields its whole subtree, as the children depend on it only
  // through this flag. The flag is set before the children read it.
  if (std::exchange(activeInTree_, activeInTree) == activeInTree) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->PropagateActivity(affected);
}

void Node::Destroy(float delay) { World::Get().Doom(*this, delay); }

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // `Refresh` needs the node. On an active one, it runs `OnCreate` and `OnEnable` before `Attach`
  // returns.
  attached.node_ = this;
  attached.Refresh();
  return attached;
}

void Node::ThrowMissing(const char* type) const {
  throw std::logic_error(fmt::format("{} needs a component of type {}", Path(), type));
}

void Node::InvalidatePose() {
  // Below a stale node all are stale already, so repeated moves cost no further walk.
  if (std::exchange(poseIsStale_, true)) return;
  for (const auto& child : children_) child->InvalidatePose();
}

const Affine& Node::ToWorld() const {
  if (std::exchange(poseIsStale_, false)) {
    const Affine local = Affine::From(localPosition_, localRotation_, localScale_);
    // Asking the parent first refreshes all stale ancestors, which keeps the rule that a fresh
    // node has no stale one above it.
    toWorld_ = parent_ ? parent_->ToWorld() * local : local;
  }
  return toWorld_;
}

Node& Node::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  InvalidatePose();
  return *this;
}

Node& Node::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  InvalidatePose();
  return *this;
}

Node& Node::SetLocalScale(Vec2 scale) {
  localScale_ = scale;
  InvalidatePose();
  return *this;
}

float Node::Z() const { return localPosition_.z + (parent_ ? parent_->Z() : 0); }
float Node::Rotation() const { return localRotation_ + (parent_ ? parent_->Rotation() : 0); }
// Multiplies per axis and takes no account of rotation between the levels.
Vec2 Node::WorldScale() const { return parent_ ? localScale_ * parent_->WorldScale() : localScale_; }

Node& Node::SetPosition(Vec2 position) { return SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

Node& Node::SetZ(float z) {
  // The pose is not marked stale, since `Z` adds up the local values on each call.
  localPosition_.z = z - (parent_ ? parent_->Z() : 0);
  return *this;
}

// A world rotation of 90 under a parent turned by 30 is stored as 60.
Node& Node::SetRotation(float degrees) { return SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0)); }

}  // namespace molarkit
