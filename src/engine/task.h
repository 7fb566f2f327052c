// The work behind a Job, for the engine's own use. Its owner and the scheduler share a task, so that one which
// cancels itself or destroys its owner can still return safely.
#pragma once

#include <functional>
#include <string>

#include "engine/ease.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "engine/time.h"

namespace kestrune {

enum class TaskKind { kRoutine, kCall, kTween, kSubscription };

class Task {
 public:
  explicit Task(TaskKind kind) : kind_(kind) {}
  virtual ~Task() = default;

  TaskKind kind() const { return kind_; }
  bool ended() const { return ended_; }
  virtual void End() { ended_ = true; }

  std::string name;

 private:
  TaskKind kind_;
  bool ended_ = false;
};

class RoutineTask final : public Task {
 public:
  explicit RoutineTask(Routine routine) : Task(TaskKind::kRoutine), routine_(std::move(routine)) {}

  // Runs the routine for as long as what it waits for is over. `frame_is_ending` ends an EndOfFrame wait, and no other.
  void Advance(bool frame_is_ending);
  void End() override;

 private:
  Routine::Handle Innermost() const;
  // Whether the routine, or one that it awaits, is a member of an object that has been destroyed.
  bool Orphaned() const;
  static bool WaitIsOver(Waiter& waiter);

  Routine routine_;
  bool advancing_ = false;
};

class CallTask final : public Task {
 public:
  CallTask(Seconds delay, Action action) : Task(TaskKind::kCall), due_(delay), action_(std::move(action)) {}

  bool due() const { return !ended() && watch.Reached(due_); }
  Instant overdue() const { return watch.elapsed() - due_; }
  void Call();

  Stopwatch watch;
  Seconds period = 0;

 private:
  Instant due_;
  Action action_;
};

class TweenTask final : public Task {
 public:
  enum class Repeat { kOnce, kLoop, kPingPong };

  TweenTask(Seconds duration, std::function<void(float)> apply)
      : Task(TaskKind::kTween), duration_(duration), apply_(std::move(apply)) {}

  void Advance();

  Stopwatch watch;
  Seconds delay = 0;
  Easing easing = EaseLinear;
  Repeat repeat = Repeat::kOnce;
  Action done;

 private:
  float Progress() const;

  Seconds duration_;
  std::function<void(float)> apply_;
};

class SubscriptionTask final : public Task {
 public:
  explicit SubscriptionTask(Subscription subscription)
      : Task(TaskKind::kSubscription), subscription_(std::move(subscription)) {}

  void End() override {
    Task::End();
    subscription_.Cancel();
  }

 private:
  Subscription subscription_;
};

}  // namespace kestrune
