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

 protected:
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
};

}  // namespace gh
