// Runs the scene's sequences: resumes each when its wait is over, ends those whose owner is gone or hidden.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/sequence.h"

namespace gh {

class Component;
class Scene;

class SequenceRunner {
 public:
  explicit SequenceRunner(Scene& scene) : scene_(scene) {}
  ~SequenceRunner();

  uint64_t Start(Component& owner, Sequence sequence);
  void Stop(uint64_t id);
  void StopAll(const Component& owner);
  bool IsRunning(uint64_t id) const;
  // Resumes the sequences whose waits are over (end_of_frame: only those waiting for the end of the frame).
  void Step(bool end_of_frame);
  size_t count() const { return running_.size(); }

 private:
  struct Running {
    uint64_t id;
    Handle<Component> owner;
    Sequence root;
    std::unique_ptr<detail::SequenceTask> task;
  };
  bool Ready(const detail::SequenceTask& task, bool end_of_frame) const;
  void Resume(Running& running);
  void Sweep();

  Scene& scene_;
  std::vector<std::unique_ptr<Running>> running_;
  uint64_t next_id_ = 1;
  int depth_ = 0;
};

}  // namespace gh
