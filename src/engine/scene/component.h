// A component holds state and rules on a node. The scene calls it in two start-up phases (Setup on all, then Start
// on all), once a frame (Step, when it asked for steps and its node is shown), when its node is shown or hidden, and
// on pause and quit. Sequences, delayed calls, tweens and subscriptions that it owns end with it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/sequence.h"

namespace gh {

class Node;
class Scene;

// A key for each type, fixed for the run: the address of a constant of its own. The registry behind every Instance()
// hashes and compares it, which a type_index does by the type's whole name.
using TypeKey = const void*;
template <class T>
struct TypeKeyOf {
  static constexpr char key = 0;
};
template <class T>
constexpr TypeKey KeyOf() {
  return &TypeKeyOf<T>::key;
}

// The kinds of component that the engine looks for on every frame (the interface walks the tree for widgets and
// panels, and climbs it for panels and lists): a bit tested instead of a cast. A class that is one sets its bit in its
// constructor and specialises kComponentKindOf, so that Node::Get and its relatives find it, and its subclasses, by
// the bit.
enum ComponentKind : uint8_t { kWidgetKind = 1, kPanelKind = 2, kScrollViewKind = 4 };
template <class T>
inline constexpr uint8_t kComponentKindOf = 0;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node& node() const { return *node_; }
  Scene& scene() const;
  bool IsShown() const;

  // Life cycle, called by the scene. Setup runs once, when the node is first shown in a started scene; Start runs
  // once after every component of that batch has been set up; Step runs each frame for those that EnableSteps().
  virtual void Setup() {}
  virtual void Start() {}
  virtual void Step(float /*dt*/) {}
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  bool set_up() const { return set_up_; }
  bool started() const { return started_; }
  uint8_t kinds() const { return kinds_; }
  // The type it was added as: its own.
  TypeKey type_key() const { return type_key_; }

 protected:
  void AddKind(ComponentKind kind) { kinds_ |= kind; }
  // Tells the scene that the draw order may have changed (a depth or a modal flag).
  void OrderChanged();
  // Asks for a frame step. Steps run in the order that components asked.
  void EnableSteps();
  // Starts a sequence that this component owns; it runs up to its first wait before this returns.
  uint64_t StartSequence(Sequence sequence);
  void StopSequence(uint64_t id);
  void StopSequences();
  bool IsSequenceRunning(uint64_t id) const;

 private:
  friend class Node;
  friend class Scene;
  Node* node_ = nullptr;
  bool set_up_ = false;
  bool started_ = false;
  bool steps_ = false;
  bool registered_as_ = false;  // also listed under a base type (Scene::RegisterAs)
  uint8_t kinds_ = 0;
  TypeKey type_key_ = nullptr;
};

}  // namespace gh
