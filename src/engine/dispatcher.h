// A queue of actions for the game thread. It is the one part of a device that other threads may touch: they keep a
// reference taken on the game thread. The actions run in order at the start of the next frame, at any time scale.
#pragma once

#include <mutex>
#include <vector>

#include "engine/event.h"

namespace kestrune {

class MainThreadDispatcher {
 public:
  // The current device's.
  static MainThreadDispatcher& Instance();

  void Enqueue(Action action);
  // What an action throws is logged, and the rest still run. What it enqueues waits for the next frame.
  void Drain();

 private:
  std::mutex mutex_;
  std::vector<Action> actions_;
};

}  // namespace kestrune
