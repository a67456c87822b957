#include "server/worker_pool.h"

#include <algorithm>

namespace server {

WorkerPool::WorkerPool(int most) : most_(std::max(1, most)) {}

WorkerPool::~WorkerPool() {
  shutdown();
}

void WorkerPool::enqueue(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  // Jobs already waiting count against the idle workers that will take them.
  if (idle_ < int(jobs_.size()) && int(threads_.size()) < most_) {
    ++idle_;  // a new worker is idle until it takes its first job
    threads_.emplace_back([this] { Work(); });
  }
  ready_.notify_one();
}

void WorkerPool::shutdown() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    threads.swap(threads_);
  }
  ready_.notify_all();
  for (std::thread& t : threads) t.join();
}

int WorkerPool::workers() {
  std::lock_guard lock(mutex_);
  return int(threads_.size());
}

void WorkerPool::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // The waiting connections are served before the pool stops.
    if (jobs_.empty()) return;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    --idle_;
    lock.unlock();
    job();
    lock.lock();
    ++idle_;
  }
}

}  // namespace server
