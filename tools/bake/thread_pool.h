// A fixed set of worker threads that run the baker's jobs. A job may hand in further jobs, such as packing a
// group once its last drawing is done, and Wait returns when no job is queued or running.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace gh::bake {

class ThreadPool {
 public:
  explicit ThreadPool(int threads);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  void Submit(std::function<void()> job);
  void Wait();

 private:
  void Work();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _idle;
  std::deque<std::function<void()>> _jobs;
  int _running = 0;
  bool _stopping = false;
  std::vector<std::thread> _threads;
};

}  // namespace gh::bake
