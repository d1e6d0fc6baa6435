// A named node of the scene tree: its transform, its shown flag, its children and its components.
// The tree owns everything below it; destroying a node is deferred to the end of the frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace gh {

class Scene;

class Node final : public Object {
 public:
  Node(Scene& scene, std::string name);
  ~Node() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  Scene& scene() const { return *scene_; }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Children.
  Node& AddChild(std::string name);
  // Moves this node under a new parent, keeping its local transform (or its world position when asked).
  void SetParent(Node& parent, bool keep_world_position = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // The first child of that name; "A/B" walks down a path.
  Node* Find(std::string_view path) const;
  // The first node of that name anywhere below, depth first.
  Node* FindDeep(std::string_view name) const;
  bool IsDescendantOf(const Node& ancestor) const;

  // Shown flag. A node is shown in the tree when it and all its parents are shown; components hear of every change.
  void SetShown(bool shown);
  bool shown_self() const { return shown_; }
  bool IsShown() const { return shown_in_tree_; }

  // Local transform (relative to the parent), in interface units, y up, rotation in degrees counter-clockwise.
  Vec2 position() const { return position_; }
  Vec2 scale() const { return scale_; }
  float rotation() const { return rotation_; }
  void SetPosition(Vec2 position);
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  void SetRotation(float degrees);
  // World transform; cached and recomputed only after a change above.
  const Affine& World() const;
  Vec2 WorldPosition() const { return {World().tx, World().ty}; }
  void SetWorldPosition(Vec2 position);
  Vec2 WorldToLocal(Vec2 world) const { return World().Inverse().Apply(world); }

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), KeyOf<T>());
    return ref;
  }
  // The component as a T, or null: by its kind bit when T has one, by its key when it is a T itself, else by a cast.
  template <class T>
  static T* As(Component* component) {
    if constexpr (kComponentKindOf<T> != 0)
      return component->kinds() & kComponentKindOf<T> ? static_cast<T*>(component) : nullptr;
    else if constexpr (std::is_base_of_v<Component, T>)
      return component->type_key() == KeyOf<T>() ? static_cast<T*>(component) : dynamic_cast<T*>(component);
    else
      return dynamic_cast<T*>(component);
  }
  // The first component that is a T. Most lookups ask for a component's own type: that one is found by its key, and
  // only the components before it need a cast.
  template <class T>
  T* Get() const {
    size_t end = components_.size();
    if constexpr (kComponentKindOf<T> == 0 && std::is_base_of_v<Component, T>) {
      for (size_t i = 0; i < end; ++i)
        if (components_[i]->type_key() == KeyOf<T>()) {
          end = i;
          break;
        }
    }
    for (size_t i = 0; i < end; ++i)
      if (T* found = As<T>(components_[i].get())) return found;
    return end < components_.size() ? static_cast<T*>(components_[end].get()) : nullptr;
  }
  template <class T>
  T* GetInParents() const {
    for (const Node* node = this; node; node = node->parent_)
      if (auto* found = node->Get<T>()) return found;
    return nullptr;
  }
  template <class T>
  void GetInChildren(std::vector<T*>& out, bool shown_only = false) const {
    if (shown_only && !IsShown()) return;
    for (auto& component : components_)
      if (T* found = As<T>(component.get())) out.push_back(found);
    for (auto& child : children_) child->GetInChildren(out, shown_only);
  }

  // Deferred destruction: the node is hidden at once and deleted at the end of the frame.
  void Destroy();
  bool destroyed() const { return destroyed_; }

  // Bumped whenever this node's world transform may have changed; widgets use it to know when to redo their layout.
  uint32_t transform_version() const { return transform_version_; }

 private:
  friend class Scene;
  void Attach(std::unique_ptr<Component> component, TypeKey type);
  void RefreshShown();
  void InvalidateWorld();
  std::unique_ptr<Node> Detach();
  void DestroyNow();

  Scene* scene_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 position_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  mutable Affine world_;
  mutable bool world_dirty_ = true;
  bool shown_ = true;
  bool shown_in_tree_ = false;
  bool destroyed_ = false;
  uint32_t transform_version_ = 0;
};

}  // namespace gh
