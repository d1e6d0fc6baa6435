/*
 * Links suspended coroutines to the task that the runner resumes. Awaiting a sequence makes the
 * inner coroutine the task's leaf, and its end hands the leaf back to the outer one. Awaiting a
 * wait records in the task when that leaf may go on.
 */
#include "engine/scene/sequence.h"

#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace gh {

// The exception is logged and goes no further. The coroutine then reaches its final suspend, so an
// outer sequence continues as if the inner one had returned.
void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    WriteLog(LogLevel::Error, std::string("Sequence: ") + error.what());
  } catch (...) {
    WriteLog(LogLevel::Error, "Sequence: unknown exception");
  }
}

std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<> parent) noexcept {
  detail::SequenceTask* task = detail::TaskOf(parent);
  auto& promise = handle_.promise();
  promise.task = task;
  promise.continuation = parent;
  task->leaf = handle_;
  return handle_;
}

namespace detail {

// The address is read as a Sequence coroutine, so only a Sequence may await another.
SequenceTask* TaskOf(std::coroutine_handle<> handle) {
  return std::coroutine_handle<Sequence::promise_type>::from_address(handle.address()).promise().task;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Sequence::promise_type> self) {
  SequenceTask* task = self.promise().task;
  task->leaf = self;
  task->wait = kind;
  Scene* scene = task->scene;
  switch (kind) {
    case WaitKind::Seconds:
      task->wake_time = scene->time() + amount;
      break;
    case WaitKind::RealSeconds:
      task->wake_time = scene->unscaled_time() + amount;
      break;
    case WaitKind::Frames:
      // Zero or negative counts become one frame.
      task->frames = static_cast<int>(amount < 1 ? 1 : amount);
      break;
    case WaitKind::Until:
      task->until = std::move(until);
      break;
    default:
      break;
  }
  // Every wait lasts into a later frame, also a wait of zero seconds; the end of the frame is this frame's.
  task->frames = kind == WaitKind::Frames ? task->frames : kind == WaitKind::EndOfFrame ? 0 : 1;
  // In frame 10, Seconds(0) gets wake frame 11, NextFrame(3) gets 13 and EndOfFrame gets 10.
  task->wake_frame = scene->frame_count() + static_cast<uint64_t>(task->frames);
}

}  // namespace detail
}  // namespace gh
