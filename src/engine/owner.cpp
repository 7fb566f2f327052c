/*
 * Turns each piece of work into a Task and passes it through Adopt, which records it in tasks_ or,
 * for a dead owner, ends it at once. Routines, calls and tweens also go to the device's scheduler;
 * CancelIf is the common way to end what is recorded.
 */
#include "engine/owner.h"

#include "engine/device.h"
#include "engine/task.h"

namespace kestrune {
namespace {

// A coroutine lambda reads its captures from the closure object, so `make` is held in this outer
// frame until the inner routine finishes.
Routine KeepingCaptures(std::function<Routine()> make) { co_await make(); }

template <class Kind, class... Args>
std::shared_ptr<Kind> Schedule(Args&&... args) {
  auto task = std::make_shared<Kind>(std::forward<Args>(args)...);
  Device::Current().scheduler().Add(task);
  return task;
}

}  // namespace

Owner::Owner(PartOf part_of) {
  std::erase_if(part_of.whole.parts_, [](const Ref<Owner>& part) { return !part; });
  part_of.whole.parts_.emplace_back(*this);
  *alive_ = part_of.whole.alive();
}

Owner::~Owner() { Die(); }

Job Owner::Run(Routine routine) {
  const auto task = Schedule<RoutineTask>(std::move(routine));
  // Adopted before the first step, which may destroy this owner: Die then finds the task, and
  // nothing after Advance touches a member.
  const Job job(Adopt(task));
  task->Advance(false);
  return job;
}

Job Owner::Run(std::function<Routine()> make) { return Run(KeepingCaptures(std::move(make))); }

DelayedCall Owner::After(Seconds delay, Action action) {
  return DelayedCall(Adopt(Schedule<CallTask>(delay, std::move(action))));
}

Tween Owner::StartTween(Seconds duration, std::function<void(float)> apply) {
  return Tween(Adopt(Schedule<TweenTask>(duration, std::move(apply))));
}

Job Owner::Hold(Subscription subscription) {
  return Job(Adopt(std::make_shared<SubscriptionTask>(std::move(subscription))));
}

void Owner::Cancel(std::string_view name) {
  // An empty name matches nothing, so unnamed tasks are not swept up together.
  CancelIf([name](const Task& task) { return !name.empty() && task.name == name; });
}

void Owner::CancelCalls() {
  CancelIf([](const Task& task) { return task.kind() == TaskKind::kCall; });
}

void Owner::CancelTweens() {
  CancelIf([](const Task& task) { return task.kind() == TaskKind::kTween; });
}

void Owner::StopRoutines() {
  // A copy, because ending a routine may add parts or end them.
  const std::vector parts = parts_;
  CancelIf([](const Task& task) { return task.kind() == TaskKind::kRoutine; });
  for (const Ref<Owner>& part : parts) {
    if (part) part->StopRoutines();
  }
}

// The flag falls first, so that work started by a routine's clean-up is ended in Adopt. Emptying
// parts_ lets the destructor call this again without repeating the parts.
void Owner::Die() {
  *alive_ = false;
  CancelIf([](const Task&) { return true; });
  for (const Ref<Owner>& part : std::exchange(parts_, {})) {
    if (part) part->Die();
  }
}

std::shared_ptr<Task> Owner::Adopt(std::shared_ptr<Task> task) {
  std::erase_if(tasks_, [](const auto& old) { return old->ended(); });
  if (alive()) {
    tasks_.push_back(task);
  } else {
    task->End();
  }
  return task;
}

void Owner::CancelIf(const std::function<bool(const Task&)>& matches) {
  // Stopping a routine runs its destructors, which may start or cancel other work.
  for (const auto& task : std::vector(tasks_)) {
    if (matches(*task)) task->End();
  }
}

}  // namespace kestrune
