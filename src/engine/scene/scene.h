// The running scene: the tree, the clock, the frame, and the scene-wide services (sequences, tweens, delayed calls,
// templates, pools and the component registry behind every Instance()). Destroying the scene resets the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/tween.h"

namespace gh {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene that is running on this thread, or null.
  static Scene* Current();
  // Makes this the current scene for as long as the binder lives.
  class Bind {
   public:
    explicit Bind(Scene& scene);
    ~Bind();

   private:
    Scene* previous_;
  };

  Node& root() { return *root_; }

  // Runs Setup on every component of the shown tree in tree order, then Start on all.
  void StartUp();
  bool started() const { return started_; }

  // One frame of dt seconds of unscaled time. Input is given to the widgets by the caller before this.
  void Frame(float unscaled_dt);
  // Parts of a frame, for callers that put their own steps in between (input, drawing).
  void BeginFrame(float unscaled_dt);
  void StepComponents();
  void StepSequencesAndTweens();
  void EndFrame();

  void Pause(bool paused);
  void Quit();

  // Clock.
  double time() const { return time_; }
  double unscaled_time() const { return unscaled_time_; }
  float delta_time() const { return delta_time_; }
  float unscaled_delta_time() const { return unscaled_delta_time_; }
  uint64_t frame_count() const { return frame_count_; }
  float time_scale() const { return time_scale_; }
  void set_time_scale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
  int target_frame_rate() const { return target_frame_rate_; }
  void set_target_frame_rate(int rate) { target_frame_rate_ = rate; }
  // Whether the window waits for the display's refresh; the window's loop applies it.
  bool vsync() const { return vsync_; }
  void set_vsync(bool on) { vsync_ = on; }

  // Bumped whenever what the tree shows, or its order, may have changed: a node added, moved, reordered, shown,
  // hidden or removed, a component added or removed, a draw depth or modal flag changed. Caches of the shown tree
  // (the interface's draw list) compare it instead of walking the tree.
  uint64_t tree_version() const { return tree_version_; }
  void TreeChanged() { ++tree_version_; }

  // The first component of type T in the scene, or null; constant time.
  template <class T>
  T* Find() const {
    auto it = registry_.find(KeyOf<T>());
    if (it == registry_.end()) return nullptr;
    for (Component* component : it->second)
      if (component) return static_cast<T*>(component);
    return nullptr;
  }
  // Lets Find<Base>() find a component registered under its own type as well.
  template <class Base>
  void RegisterAs(Component& component) {
    registry_[KeyOf<Base>()].push_back(&component);
    component.registered_as_ = true;
  }

  // True the first time it is asked for a type, so that a missing instance is reported once per scene.
  bool FirstReport(std::type_index type) { return reported_.insert(type).second; }

  SequenceRunner& sequences() { return sequences_; }
  TweenSystem& tweens() { return tweens_; }

  // Calls back after that many seconds of game time (or unscaled); ends with its owner.
  void Delay(Object& owner, float seconds, std::function<void()> callback, bool unscaled = false);
  void CancelDelays(const Object& owner);

  // Node templates: a named recipe that builds a subtree.
  using Template = std::function<void(Node&)>;
  void AddTemplate(std::string name, Template build);
  bool HasTemplate(const std::string& name) const { return templates_.contains(name); }
  Node* Instantiate(const std::string& name, Node& parent, std::string node_name = {});

  // Calls at the end of this frame, after drawing (for end-of-frame work that is not a sequence).
  void AtEndOfFrame(Object& owner, std::function<void()> callback);

 private:
  friend class Node;
  friend class Component;
  // Under the type it was added as, which is its own type.
  void Register(Component& component, TypeKey type);
  void Unregister(Component& component);
  void OnNodeShownChanged(Node& node, bool shown);
  void SetUpPending();
  void QueueDestroy(Node& node);
  void EnableSteps(Component& component);

  std::unique_ptr<Node> root_;
  bool started_ = false;
  bool in_start_up_ = false;
  double time_ = 0, unscaled_time_ = 0;
  float delta_time_ = 0, unscaled_delta_time_ = 0;
  float time_scale_ = 1;
  int target_frame_rate_ = 60;
  bool vsync_ = true;
  uint64_t frame_count_ = 0;
  uint64_t tree_version_ = 0;
  std::unordered_map<TypeKey, std::vector<Component*>> registry_;
  std::vector<Handle<Component>> steppers_;
  std::vector<Handle<Component>> pending_setup_;
  std::vector<Handle<Component>> pending_start_;
  std::vector<Handle<Node>> doomed_;
  SequenceRunner sequences_;
  TweenSystem tweens_;
  struct DelayedCall {
    Handle<Object> owner;
    double due;
    bool unscaled;
    std::function<void()> callback;
  };
  std::vector<DelayedCall> delays_;
  std::vector<DelayedCall> end_of_frame_;
  std::unordered_map<std::string, Template> templates_;
  std::unordered_set<std::type_index> reported_;
};

// Looks up the scene's component of type T; logs the usual error once when there is none.
template <class T>
T* FindInstance() {
  Scene* scene = Scene::Current();
  return scene ? scene->Find<T>() : nullptr;
}

}  // namespace gh
