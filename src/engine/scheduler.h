// Moves a device's routines, delayed calls and tweens on, once a frame, each in the order they were started.
#pragma once

#include <memory>
#include <vector>

namespace kestrune {

class CallTask;
class RoutineTask;
class TweenTask;

class Scheduler {
 public:
  void Add(std::shared_ptr<RoutineTask> routine) { routines_.push_back(std::move(routine)); }
  void Add(std::shared_ptr<CallTask> call) { calls_.push_back(std::move(call)); }
  void Add(std::shared_ptr<TweenTask> tween) { tweens_.push_back(std::move(tween)); }

  // Routines, then delayed calls, then tweens.
  void Advance();
  void EndFrame();

  void CancelAllTweens();
  void CancelEverything();

 private:
  void MakeDueCalls();

  std::vector<std::shared_ptr<RoutineTask>> routines_;
  std::vector<std::shared_ptr<CallTask>> calls_;
  std::vector<std::shared_ptr<TweenTask>> tweens_;
};

// Cancels every tween of the current device, whoever owns it.
void CancelAllTweens();

}  // namespace kestrune
