// Timed sequences as C++20 coroutines. A sequence is a member function of a component that returns Sequence, takes
// its arguments by value, and is started with Component::StartSequence. It runs at once up to its first wait, then
// once a frame until it returns. It ends when its owner is hidden or destroyed, or when stopped, also from inside.
//
//   Sequence Greeter::ShowCR(std::string line) {
//     co_await Seconds(0.5f);
//     label->SetText(line);
//     co_await OtherCR();          // runs another sequence to its end
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace gh {

class Scene;

namespace detail {

enum class WaitKind { None, Seconds, RealSeconds, Frames, EndOfFrame, Until };

struct SequenceTask;

struct SequencePromiseBase {
  SequenceTask* task = nullptr;
  std::coroutine_handle<> continuation;
};

// The state of one started sequence: which frame of the nest runs now, and what it waits for.
struct SequenceTask {
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  double wake_time = 0;
  int frames = 0;
  uint64_t wake_frame = 0;
  std::function<bool()> until;
  bool done = false;
  bool stop_requested = false;
  bool running = false;
  Scene* scene = nullptr;
};

}  // namespace detail

class [[nodiscard]] Sequence {
 public:
  struct promise_type : detail::SequencePromiseBase {
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        auto& promise = self.promise();
        if (promise.continuation) {
          promise.task->leaf = promise.continuation;
          return promise.continuation;
        }
        promise.task->done = true;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Sequence() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a sequence runs it inside the current one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class SequenceRunner;
  explicit Sequence(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

namespace detail {
// Reaches the task of the coroutine that awaits, whatever its promise type.
SequenceTask* TaskOf(std::coroutine_handle<> handle);

struct WaitAwaiter {
  WaitKind kind;
  double amount = 0;
  std::function<bool()> until;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> self);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits for that many seconds of game time (scaled by the time scale).
inline detail::WaitAwaiter Seconds(float seconds) { return {detail::WaitKind::Seconds, seconds, {}}; }
// Waits for that many seconds of unscaled time.
inline detail::WaitAwaiter RealSeconds(float seconds) { return {detail::WaitKind::RealSeconds, seconds, {}}; }
// Waits for the next frame (or that many frames).
inline detail::WaitAwaiter NextFrame(int frames = 1) { return {detail::WaitKind::Frames, double(frames), {}}; }
// Waits until this frame has been drawn.
inline detail::WaitAwaiter EndOfFrame() { return {detail::WaitKind::EndOfFrame, 0, {}}; }
// Waits until the condition holds, tested once a frame. Give it a member function: Until(this, &Greeter::IsReady).
template <class T>
detail::WaitAwaiter Until(T* object, bool (T::*test)() const) {
  return {detail::WaitKind::Until, 0, [object, test] { return (object->*test)(); }};
}
inline detail::WaitAwaiter Until(std::function<bool()> test) { return {detail::WaitKind::Until, 0, std::move(test)}; }

}  // namespace gh
