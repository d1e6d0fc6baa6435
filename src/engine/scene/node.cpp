/*
 * Implements the scene tree: nodes own their children and components, and tell the scene when the
 * tree's structure or visibility changes. Two values are derived from the ancestors and cached.
 * Visibility is pushed down at once by RefreshShown, while the world transform is only marked
 * dirty and worked out when World is asked for it.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace gh {

Node::Node(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Node::~Node() {
  // Children go first, so that a component never outlives the components of its parent.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
}

Node& Node::AddChild(std::string name) {
  auto child = std::make_unique<Node>(*scene_, std::move(name));
  Node& ref = *child;
  ref.parent_ = this;
  children_.push_back(std::move(child));
  scene_->TreeChanged();
  ref.RefreshShown();
  return ref;
}

// Hands ownership to the caller, so dropping the result deletes the node. The shown state and
// world transform are not updated here; SetParent does that after attaching the node again.
std::unique_ptr<Node> Node::Detach() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  scene_->TreeChanged();
  return self;
}

void Node::SetParent(Node& parent, bool keep_world_position) {
  if (&parent == parent_ || parent.IsDescendantOf(*this)) return;
  // Read before detaching, since the position is relative to the old parent. Only the position can
  // be kept; rotation and scale follow the new parent.
  Vec2 world = WorldPosition();
  std::unique_ptr<Node> self = Detach();
  parent_ = &parent;
  parent.children_.push_back(std::move(self));
  scene_->TreeChanged();
  InvalidateWorld();
  if (keep_world_position) SetWorldPosition(world);
  RefreshShown();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  int from = SiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == index) return;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  // The index counts after the removal: moving A to 2 in A B C D gives B C A D.
  siblings.insert(siblings.begin() + index, std::move(self));
  scene_->TreeChanged();
}

// Takes one name per step, such as "panel/title", and the first child that matches. An empty path
// gives this node itself.
Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& child : node->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(node);
}

// Searches depth first, so a match deep under an early child wins over a later direct child.
Node* Node::FindDeep(std::string_view name) const {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
  for (const Node* node = parent_; node; node = node->parent_)
    if (node == &ancestor) return true;
  return false;
}

void Node::SetShown(bool shown) {
  if (shown_ == shown || (shown && destroyed_)) return;
  shown_ = shown;
  RefreshShown();
}

void Node::RefreshShown() {
  bool in_tree = shown_ && !destroyed_ && (parent_ ? parent_->shown_in_tree_ : this == &scene_->root());
  // Children depend on this node only through shown_in_tree_, so if it has not changed nothing
  // below needs a visit.
  if (in_tree == shown_in_tree_) return;
  shown_in_tree_ = in_tree;
  scene_->OnNodeShownChanged(*this, in_tree);
  // A callback may have changed the tree below; walk a snapshot of handles.
  std::vector<Handle<Node>> children;
  children.reserve(children_.size());
  for (auto& child : children_) children.emplace_back(child.get());
  // Handles of deleted children read as null, and the parent check skips those that were moved
  // elsewhere.
  for (auto& child : children)
    if (Node* node = child.get(); node && node->parent_ == this) node->RefreshShown();
}

void Node::SetPosition(Vec2 position) {
  if (position_ == position) return;
  position_ = position;
  InvalidateWorld();
}

void Node::SetScale(Vec2 scale) {
  if (scale_ == scale) return;
  scale_ = scale;
  InvalidateWorld();
}

void Node::SetRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  InvalidateWorld();
}

void Node::InvalidateWorld() {
  ++transform_version_;
  // This holds because World cleans the parent before the child, so a clean node never sits under
  // a dirty one. The version above still counts every change.
  if (world_dirty_) return;  // everything below is dirty already
  world_dirty_ = true;
  for (auto& child : children_) child->InvalidateWorld();
}

const Affine& Node::World() const {
  if (world_dirty_) {
    Affine local = Affine::Compose(position_, rotation_, scale_);
    world_ = parent_ ? parent_->World() * local : local;
    world_dirty_ = false;
  }
  return world_;
}

void Node::SetWorldPosition(Vec2 position) { SetPosition(parent_ ? parent_->WorldToLocal(position) : position); }

void Node::Attach(std::unique_ptr<Component> component, TypeKey type) {
  Component& ref = *component;
  // The node and type are set before registering, so the scene gets a component that is already
  // attached.
  ref.node_ = this;
  ref.type_key_ = type;
  components_.push_back(std::move(component));
  scene_->Register(ref, type);
}

void Node::Destroy() {
  if (destroyed_) return;
  // Hiding takes effect at once through the whole subtree, while the removal itself is left to the
  // scene.
  SetShown(false);
  destroyed_ = true;
  scene_->QueueDestroy(*this);
}

}  // namespace gh
