// Something that can own routines, delayed calls, tweens and subscriptions: a node, a behaviour, or a plain class that
// looks after one of a behaviour's concerns. When the owner is destroyed, even from inside one of them, none of them
// runs again, and every Ref to it turns false.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/job.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace kestrune {

class Owner {
 public:
  // Marks an owner as a member of another: it stops its routines when that one does, and dies with it.
  struct PartOf {
    Owner& whole;
  };

  Owner() = default;
  explicit Owner(PartOf part_of);
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner();

  // Starts a routine, which runs at once up to its first wait.
  Job Run(Routine routine);
  // The same for a lambda that is a coroutine; its captures are kept for as long as it runs.
  Job Run(std::function<Routine()> make);

  // Calls `action` after `delay` of game time, never from inside this call.
  DelayedCall After(Seconds delay, Action action);

  // Calls `apply(value)` every frame while the value goes from `from` to `to`: a float, a vector or a colour.
  template <class T, std::invocable<T> Apply>
  Tween TweenValue(T from, T to, Seconds duration, Apply apply) {
    static_assert(!std::integral<T>, "tween a float: write 1.f");
    return StartTween(duration, [=](float t) mutable { apply(Lerp(from, to, t)); });
  }

  // Subscribes to an Event or a StaticEvent, with a function or with a member function of this object.
  template <class AnyEvent, class Handler>
  Job Listen(AnyEvent& event, Handler handler) {
    return Hold(event.Subscribe(std::move(handler)));
  }
  template <class AnyEvent, std::derived_from<Owner> Self, class... Args>
  Job Listen(AnyEvent& event, void (Self::*method)(Args...)) {
    return Listen(event, std::bind_front(method, &dynamic_cast<Self&>(*this)));
  }

  // Cancels this owner's delayed calls and tweens of that name.
  void Cancel(std::string_view name);
  void CancelCalls();
  void CancelTweens();
  void StopRoutines();

  bool alive() const { return *alive_; }
  std::shared_ptr<const bool> life() const { return alive_; }

 protected:
  // Ends everything this owner and its parts own, ahead of the destructor. ~Owner is too late for a routine whose
  // clean-up uses members of the derived class: one that can be deleted while its whole lives calls this first.
  void Die();

 private:
  Tween StartTween(Seconds duration, std::function<void(float)> apply);
  Job Hold(Subscription subscription);
  std::shared_ptr<Task> Adopt(std::shared_ptr<Task> task);
  void CancelIf(const std::function<bool(const Task&)>& matches);

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<std::shared_ptr<Task>> tasks_;
  std::vector<Ref<Owner>> parts_;
};

}  // namespace kestrune
