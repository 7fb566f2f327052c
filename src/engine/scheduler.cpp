#include "engine/scheduler.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/task.h"

namespace kestrune {
namespace {

// Visits the tasks that are in the list now. A visit may add more, which wait for the next round.
template <class Tasks, class Visit>
void ForEachPresent(Tasks& tasks, Visit visit) {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) visit(*tasks[i]);
}

template <class Tasks>
void DropEnded(Tasks& tasks) {
  std::erase_if(tasks, [](const auto& task) { return task->ended(); });
}

void End(Task& task) { task.End(); }

}  // namespace

void Scheduler::Advance() {
  ForEachPresent(routines_, [](RoutineTask& routine) { routine.Advance(false); });
  MakeDueCalls();
  ForEachPresent(tweens_, [](TweenTask& tween) { tween.Advance(); });
}

void Scheduler::EndFrame() {
  ForEachPresent(routines_, [](RoutineTask& routine) { routine.Advance(true); });
  DropEnded(routines_);
  DropEnded(calls_);
  DropEnded(tweens_);
}

void Scheduler::MakeDueCalls() {
  std::vector<CallTask*> due;
  for (const auto& call : calls_) {
    if (call->due()) due.push_back(call.get());
  }
  // A long frame must not change the order in which things happen.
  std::ranges::stable_sort(due, std::greater(), &CallTask::overdue);
  for (CallTask* call : due) {
    if (!call->ended()) call->Call();
  }
}

void Scheduler::CancelAllTweens() { ForEachPresent(tweens_, End); }

void Scheduler::CancelEverything() {
  ForEachPresent(routines_, End);
  ForEachPresent(calls_, End);
  CancelAllTweens();
}

void CancelAllTweens() { Device::Current().scheduler().CancelAllTweens(); }

}  // namespace kestrune
