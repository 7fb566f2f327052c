// Handles to work that goes on over time: a routine, a delayed call, a tween or a subscription. Owner starts them.
// A handle may be dropped, or kept after the work has ended.
#pragma once

#include <memory>
#include <string>

#include "engine/ease.h"
#include "engine/event.h"
#include "engine/time.h"

namespace kestrune {

class Task;

class Job {
 public:
  Job() = default;
  explicit Job(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool running() const;
  // The work never runs again, and a tween stays where it is without its Then.
  void Cancel() const;

 protected:
  std::weak_ptr<Task> task_;
};

//   After(0.5f, [this] { DecideTurn(); }).Named("DecideTurn");
class DelayedCall : public Job {
 public:
  using Job::Job;

  // The name for Owner::Cancel.
  DelayedCall Named(std::string name) const;
  DelayedCall InRealTime() const;
  // Goes on calling, `period` apart, until cancelled.
  DelayedCall ThenEvery(Seconds period) const;
};

//   panel->ScaleTo(1.2f, 0.2f).Eased(EaseOutBack).Then([this] { Done(); });
class Tween : public Job {
 public:
  using Job::Job;

  Tween Named(std::string name) const;
  Tween InRealTime() const;
  // For decoration: see Timeline::kAmbient.
  Tween InAmbientTime() const;
  Tween Eased(Easing easing) const;
  Tween Delayed(Seconds delay) const;
  // Called after the last update, which is exactly on the target.
  Tween Then(Action done) const;
  // Starts again at the end, or goes there and back, until cancelled.
  Tween Looped() const;
  Tween PingPong() const;
};

}  // namespace kestrune
