/*
 * Passes jobs through a locked queue to one thread, which sleeps while it is empty and leaves at a
 * stop request.
 */
#include "net/worker.h"

namespace kestrune::net {

void Worker::Add(std::function<void()> job) {
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  added_.notify_one();
}

void Worker::Work(std::stop_token stop) {
  while (true) {
    std::unique_lock lock(mutex_);
    added_.wait(lock, stop, [this] { return !jobs_.empty(); });
    if (stop.stop_requested()) return;
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked first, so that Add need not wait for a running job.
    lock.unlock();
    job();
  }
}

}  // namespace kestrune::net
