#pragma once
// The HTTP front's workers: a thread for each connection being served, made
// when none is free, up to a bound; connections beyond it wait for a worker.
// A slow client holds only its own worker, so the others go on answering.
//
//   http.new_task_queue = [] { return new server::WorkerPool(1024); };

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

class WorkerPool : public httplib::TaskQueue {
 public:
  explicit WorkerPool(int most);
  ~WorkerPool() override;
  void enqueue(std::function<void()> job) override;
  void shutdown() override;
  // Workers made so far.
  int workers();

 private:
  void Work();

  const int most_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  int idle_ = 0;
  bool stopping_ = false;
};

}  // namespace server
