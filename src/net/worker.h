// A thread for work too slow for the event loop, such as hashing a password. Jobs run one at a time, in order; those
// that have not begun when the worker is destroyed never do.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kestrune::net {

class Worker {
 public:
  // `job` must not throw.
  void Add(std::function<void()> job);

 private:
  void Work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_{[this](std::stop_token stop) { Work(stop); }};
};

}  // namespace kestrune::net
