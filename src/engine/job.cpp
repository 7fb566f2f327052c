/*
 * Lets callers adjust or stop work through handles that do not keep it alive. Each setter writes
 * one field of the shared task and returns a copy of the handle, so calls can be chained and every
 * copy acts on the same task.
 */
#include "engine/job.h"

#include "engine/task.h"

namespace kestrune {
namespace {

// Sets one field of the task behind a handle, if the task is still there.
template <class Kind, class Field, class Value>
void Set(const std::weak_ptr<Task>& handle, Field Kind::*field, Value value) {
  // An expired handle, or a task of another kind, makes the cast null, and the call then does
  // nothing.
  if (const auto task = std::dynamic_pointer_cast<Kind>(handle.lock())) (*task).*field = std::move(value);
}

}  // namespace

bool Job::running() const {
  const auto task = task_.lock();
  // A task can have ended while something still holds it, so being alive is not enough.
  return task && !task->ended();
}

void Job::Cancel() const {
  if (const auto task = task_.lock()) task->End();
}

DelayedCall DelayedCall::Named(std::string name) const {
  Set(task_, &Task::name, std::move(name));
  return *this;
}

DelayedCall DelayedCall::InRealTime() const {
  // The whole stopwatch is replaced, not just its timeline.
  Set(task_, &CallTask::watch, Stopwatch(Timeline::kReal));
  return *this;
}

DelayedCall DelayedCall::ThenEvery(Seconds period) const {
  Set(task_, &CallTask::period, period);
  return *this;
}

Tween Tween::Named(std::string name) const {
  Set(task_, &Task::name, std::move(name));
  return *this;
}

Tween Tween::InRealTime() const {
  Set(task_, &TweenTask::watch, Stopwatch(Timeline::kReal));
  return *this;
}

Tween Tween::InAmbientTime() const {
  // Writes the same field as InRealTime, so the later call wins.
  Set(task_, &TweenTask::watch, Stopwatch(Timeline::kAmbient));
  return *this;
}

Tween Tween::Eased(Easing easing) const {
  Set(task_, &TweenTask::easing, easing);
  return *this;
}

Tween Tween::Delayed(Seconds delay) const {
  Set(task_, &TweenTask::delay, delay);
  return *this;
}

Tween Tween::Then(Action done) const {
  // There is one slot: a second Then replaces the first.
  Set(task_, &TweenTask::done, std::move(done));
  return *this;
}

Tween Tween::Looped() const {
  Set(task_, &TweenTask::repeat, TweenTask::Repeat::kLoop);
  return *this;
}

Tween Tween::PingPong() const {
  // Shares its field with Looped, so a tween has one way of repeating, the last one set.
  Set(task_, &TweenTask::repeat, TweenTask::Repeat::kPingPong);
  return *this;
}

}  // namespace kestrune
