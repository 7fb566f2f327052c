#include "engine/task.h"

#include <cmath>

#include "engine/log.h"
#include "engine/ref.h"

namespace kestrune {

void RoutineTask::Advance(bool frame_is_ending) {
  if (ended()) return;
  advancing_ = true;
  // The first wait must be one that this pass is for. After it, the routine goes on through any wait that is already
  // over, except that each EndOfFrame takes a pass of its own.
  for (bool first = true; !ended() && !routine_.handle_.done(); first = false) {
    const Routine::Handle current = Innermost();
    if (Waiter* waiter = current.promise().waiter) {
      if (Orphaned()) {
        // In either pass, so that it unwinds before the object's memory goes at the end of the frame.
        if (!first) break;
        waiter->error_ = std::make_exception_ptr(DeadReference());
      } else if (waiter->EndsWithFrame() != (first && frame_is_ending) || !WaitIsOver(*waiter) || ended()) {
        break;
      }
    }
    current.promise().waiter = nullptr;
    current.promise().inner = nullptr;
    current.resume();
  }
  advancing_ = false;

  if (routine_.handle_.done()) {
    if (const auto error = routine_.handle_.promise().error)
      Guarded("a routine", [&] { std::rethrow_exception(error); });
    End();
  } else if (ended()) {
    End();
  }
}

void RoutineTask::End() {
  Task::End();
  // A routine that stops itself is still on the stack. Advance comes back here at its next wait.
  if (!advancing_) routine_.Destroy();
}

Routine::Handle RoutineTask::Innermost() const {
  Routine::Handle current = routine_.handle_;
  while (current.promise().inner && !current.promise().inner.done()) current = current.promise().inner;
  return current;
}

bool RoutineTask::Orphaned() const {
  for (Routine::Handle routine = routine_.handle_; routine; routine = routine.promise().inner) {
    if (const auto& alive = routine.promise().self_alive; alive && !*alive) return true;
  }
  return false;
}

bool RoutineTask::WaitIsOver(Waiter& waiter) {
  try {
    return waiter.Done();
  } catch (const std::exception&) {
    waiter.error_ = std::current_exception();  // Thrown again from the co_await, where the routine can catch it.
    return true;
  }
}

void CallTask::Call() {
  if (period > 0) {
    due_ += period;
  } else {
    End();
  }
  Guarded("a delayed call", action_);
}

void TweenTask::Advance() {
  if (ended() || !watch.Reached(delay)) return;
  const bool last = (repeat == Repeat::kOnce || duration_ <= 0) && watch.Reached(Instant{delay} + duration_);
  try {
    apply_(last ? 1 : easing(Progress()));
    if (!last || ended()) return;
    End();
    if (done) done();
  } catch (const std::exception& error) {
    End();  // It would only throw again every frame.
    Log::Error("Exception in a tween: {}", error.what());
  }
}

float TweenTask::Progress() const {
  const Instant laps = (watch.elapsed() - delay) / duration_;
  if (repeat == Repeat::kPingPong) return Clamp01(static_cast<float>(1 - std::abs(std::fmod(laps, 2) - 1)));
  return Clamp01(static_cast<float>(std::fmod(laps, 1)));
}

}  // namespace kestrune
