/*
 * Owns the started sequences and resumes each one when its wait is over. Stopping only sets a
 * flag; Sweep later destroys the flagged and finished ones. depth_ is above zero while a sequence,
 * a step or a sweep is in progress, and the public calls sweep only at zero, so running_ never
 * shrinks under a loop or a running coroutine.
 */
#include "engine/scene/sequence_runner.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace gh {

SequenceRunner::~SequenceRunner() { running_.clear(); }

uint64_t SequenceRunner::Start(Component& owner, Sequence sequence) {
  if (!sequence.valid()) return 0;
  auto running = std::make_unique<Running>();
  running->id = next_id_++;
  running->owner = Handle<Component>(owner);
  running->task = std::make_unique<detail::SequenceTask>();
  running->task->scene = &scene_;
  running->task->leaf = sequence.handle_;
  // Set before the first resume, since the coroutine's waits reach the task through its promise.
  sequence.handle_.promise().task = running->task.get();
  running->root = std::move(sequence);
  Running& ref = *running;
  const uint64_t id = ref.id;
  running_.push_back(std::move(running));
  if (!owner.IsShown()) {
    // The body never runs, as it is suspended from creation. The caller still gets an id, for
    // which IsRunning returns false.
    ref.task->stop_requested = true;  // a hidden owner runs nothing, as a hidden node steps nothing
  } else {
    // ref stays valid if the sequence starts others, because running_ holds pointers and only they
    // move when it grows.
    Resume(ref);
  }
  // A sequence that ended at once is swept away here, ref with it.
  if (depth_ == 0) Sweep();
  return id;
}

void SequenceRunner::Stop(uint64_t id) {
  // A sequence that stops itself runs on to its next suspension, since Sweep spares a running
  // task.
  for (auto& running : running_)
    if (running->id == id) running->task->stop_requested = true;
  if (depth_ == 0) Sweep();
}

void SequenceRunner::StopAll(const Component& owner) {
  // Sequences whose owner is already gone are flagged along with this owner's.
  for (auto& running : running_)
    if (running->owner.get() == &owner || !running->owner) running->task->stop_requested = true;
  if (depth_ == 0) Sweep();
}

bool SequenceRunner::IsRunning(uint64_t id) const {
  for (auto& running : running_)
    if (running->id == id) return !running->task->done && !running->task->stop_requested;
  return false;
}

bool SequenceRunner::Ready(const detail::SequenceTask& task, bool end_of_frame) const {
  using detail::WaitKind;
  if (end_of_frame) return task.wait == WaitKind::EndOfFrame && scene_.frame_count() >= task.wake_frame;
  if (task.wait == WaitKind::EndOfFrame) return false;
  if (scene_.frame_count() < task.wake_frame) return false;
  switch (task.wait) {
    case WaitKind::Seconds:
      return scene_.time() + 1e-9 >= task.wake_time;
    case WaitKind::RealSeconds:
      return scene_.unscaled_time() + 1e-9 >= task.wake_time;
    case WaitKind::Until:
      // The condition is first tested in the frame after the wait began, and an empty one counts
      // as met.
      return !task.until || task.until();
    default:
      return true;
  }
}

void SequenceRunner::Resume(Running& running) {
  detail::SequenceTask& task = *running.task;
  // Cleared before resuming, because the coroutine writes its next wait during resume; clearing
  // afterwards would lose it.
  task.wait = detail::WaitKind::None;
  task.until = nullptr;
  task.running = true;
  ++depth_;
  task.leaf.resume();
  --depth_;
  task.running = false;
}

void SequenceRunner::Step(bool end_of_frame) {
  ++depth_;
  // Sequences started meanwhile are at the end and not ready before a later frame.
  for (size_t i = 0; i < running_.size(); ++i) {
    Running& running = *running_[i];
    detail::SequenceTask& task = *running.task;
    // A running task is skipped, so a Step made from inside a sequence cannot resume that sequence
    // again.
    if (task.done || task.stop_requested || task.running) continue;
    Component* owner = running.owner.get();
    if (!owner || !owner->IsShown()) {
      task.stop_requested = true;
      continue;
    }
    if (!Ready(task, end_of_frame)) continue;
    // Resume raises depth_ itself, so the count this loop holds is lent to it and taken back
    // afterwards.
    --depth_;
    Resume(running);
    ++depth_;
  }
  --depth_;
  if (depth_ == 0) Sweep();
}

void SequenceRunner::Sweep() {
  // Destroying a coroutine frame runs its locals' destructors, which may stop or start sequences: take the finished
  // ones out first.
  std::vector<std::unique_ptr<Running>> finished;
  for (auto& running : running_)
    if ((running->task->done || running->task->stop_requested) && !running->task->running)
      finished.push_back(std::move(running));
  std::erase_if(running_, [](const std::unique_ptr<Running>& r) { return !r; });
  // Starts and stops made by those destructors must not sweep again from inside; what they flag
  // waits for a later Sweep.
  ++depth_;
  finished.clear();
  --depth_;
}

}  // namespace gh
