#include "engine/freed_memory.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>
#include <vector>

namespace kestrune {
namespace {

// Devices run on threads of their own, and each hands freed memory back after its scene loads: the first of those
// calls in the process may well come from several threads at the same moment, and none may bring the process down.
TEST(FreedMemory, IsReturnedFromManyThreadsAtTheSameMoment) {
  constexpr int kThreads = 16;
  std::atomic<int> ready = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      ready.fetch_add(1);
      while (ready.load() < kThreads) std::this_thread::yield();
      ReturnFreedMemory();
    });
  }
  for (auto& thread : threads) thread.join();
}

}  // namespace
}  // namespace kestrune
