// Routines: coroutines that wait across frames. Owner::Run starts one, and it runs at once up to its first wait.
// `co_await Another()` runs a second routine inside the first, which goes on in the frame in which that one ends and
// receives what it throws. Take parameters by value: the caller's are gone by the next frame. If a routine is a member
// of one Owner and runs for another, its wait throws DeadReference when the first is destroyed.
//
//   Routine Toast::Show(std::string text) {
//     label_->SetText(std::move(text));
//     co_await Over(0.2f, [&](float t) { group_->SetAlpha(t); });
//     co_await Wait(2);
//   }
//
// g++ 12 destroys a lambda or a braced aggregate twice when it is a temporary inside co_await. So there, capture by
// reference, which is safe because a routine's locals live as long as it does, or name the value first. The waits
// below refuse anything else at compile time; arguments to your own routines need the same care.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/job.h"
#include "engine/log.h"
#include "engine/time.h"

namespace kestrune {

class Waiter;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    // The compiler picks this one for a member function of an Owner.
    template <class Self>
    requires requires(Self& self) { self.life(); }
    explicit promise_type(Self& self, auto&...) : self_alive(self.life()) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // What the routine is suspended on: at most one of these two.
    Waiter* waiter = nullptr;
    Handle inner;
    std::exception_ptr error;
    std::shared_ptr<const bool> self_alive;
  };

  // What `co_await routine` makes of a routine.
  struct Nested {
    bool await_ready() const { return !handle; }
    void await_suspend(Handle outer) const { outer.promise().inner = handle; }
    void await_resume() const {
      if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
    }
    Handle handle;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() { Destroy(); }

  Nested operator co_await() const { return {handle_}; }

 private:
  friend class RoutineTask;

  explicit Routine(Handle handle) : handle_(handle) {}
  void Destroy() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  Handle handle_;
};

// The base of everything a routine can wait for. The scheduler asks it whether the wait is over: once at the
// co_await, then once a frame. Nothing else ever resumes a routine.
class [[nodiscard]] Waiter {
 public:
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) { routine.promise().waiter = this; }
  void await_resume() const {
    if (error_) std::rethrow_exception(error_);
  }

 protected:
  ~Waiter() = default;

 private:
  friend class RoutineTask;

  virtual bool Done() = 0;
  virtual bool EndsWithFrame() const { return false; }

  std::exception_ptr error_;
};

// Waits for game time to pass, and for at least one frame.
class Wait : public Waiter {
 public:
  explicit Wait(Seconds duration, Timeline timeline = Timeline::kGame) : duration_(duration), watch_(timeline) {}

 private:
  bool Done() override { return Time::Frame() > frame_ && watch_.Reached(duration_); }

  Seconds duration_;
  Stopwatch watch_;
  std::uint64_t frame_ = Time::Frame();
};

inline Wait WaitReal(Seconds duration) { return Wait(duration, Timeline::kReal); }
inline Wait NextFrame() { return Wait(0); }

// Waits until this frame's routines, delayed calls and tweens have run, just before it is drawn.
class EndOfFrame final : public Waiter {
  bool Done() override { return true; }
  bool EndsWithFrame() const override { return true; }
};

// A function that is safe to hand to a wait: a named one, or a temporary with no destructor to run twice.
template <class Function>
concept SafeInAwait = std::is_lvalue_reference_v<Function> || std::is_trivially_destructible_v<Function>;

// Waits until `condition()` is true; not at all if it already is.
template <SafeInAwait Condition>
class Until final : public Waiter {
 public:
  explicit Until(Condition&& condition) : condition_(std::forward<Condition>(condition)) {}

 private:
  bool Done() override { return condition_(); }

  Condition condition_;
};
template <class Condition>
Until(Condition&&) -> Until<Condition>;

// Calls `step(t)` every frame, with t going from 0 now to exactly 1 after `duration`.
template <SafeInAwait Step>
class Over final : public Waiter {
 public:
  Over(Seconds duration, Step&& step) : Over(duration, Timeline::kGame, std::forward<Step>(step)) {}
  Over(Seconds duration, Timeline timeline, Step&& step)
      : duration_(duration), watch_(timeline), step_(std::forward<Step>(step)) {}

 private:
  bool Done() override {
    const bool done = watch_.Reached(duration_);
    step_(done ? 1.f : static_cast<float>(watch_.elapsed() / duration_));
    return done;
  }

  Seconds duration_;
  Stopwatch watch_;
  Step step_;
};
template <class Step>
Over(Seconds, Step&&) -> Over<Step>;
template <class Step>
Over(Seconds, Timeline, Step&&) -> Over<Step>;

// Waits until a job has ended or been cancelled. The job must be a named one.
inline auto Finished(const Job& job) {
  return Until([&job] { return !job.running(); });
}
void Finished(const Job&&) = delete;

// Runs `action` when it goes out of scope, also when the routine it lives in is stopped.
class [[nodiscard]] Finally {
 public:
  explicit Finally(Action action) : action_(std::move(action)) {}
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;
  ~Finally() { Guarded("a clean-up", action_); }

 private:
  Action action_;
};

}  // namespace kestrune
