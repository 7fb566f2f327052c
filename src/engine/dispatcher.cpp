#include "engine/dispatcher.h"

#include "engine/device.h"
#include "engine/log.h"

namespace kestrune {

MainThreadDispatcher& MainThreadDispatcher::Instance() { return Device::Current().dispatcher(); }

void MainThreadDispatcher::Enqueue(Action action) {
  const std::scoped_lock lock(mutex_);
  actions_.push_back(std::move(action));
}

void MainThreadDispatcher::Drain() {
  std::vector<Action> batch;
  {
    const std::scoped_lock lock(mutex_);
    batch.swap(actions_);
  }
  for (const Action& action : batch) Guarded("a dispatched action", action);
}

}  // namespace kestrune
