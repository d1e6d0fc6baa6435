/*
 * Every worker loops in Work, taking jobs from the front of one queue. `_mutex` guards the queue,
 * `_running` and `_stopping`, and is released while a job runs, so a job may itself call Submit.
 */
#include "bake/thread_pool.h"

#include <algorithm>

namespace gh::bake {

ThreadPool::ThreadPool(int threads) {
  for (int i = 0; i < std::max(1, threads); ++i) _threads.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  for (auto& thread : _threads) thread.join();
}

void ThreadPool::Submit(std::function<void()> job) {
  {
    std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
  }
  _wake.notify_one();
}

void ThreadPool::Wait() {
  std::unique_lock lock(_mutex);
  _idle.wait(lock, [this] { return _jobs.empty() && _running == 0; });
}

void ThreadPool::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
    // Stopping alone ends no worker: jobs still queued are run first.
    if (_jobs.empty()) return;
    auto job = std::move(_jobs.front());
    _jobs.pop_front();
    // Counted before unlocking, or Wait could see an empty queue and return while this job runs.
    ++_running;
    lock.unlock();
    job();
    lock.lock();
    --_running;
    if (_jobs.empty() && _running == 0) _idle.notify_all();
  }
}

}  // namespace gh::bake
