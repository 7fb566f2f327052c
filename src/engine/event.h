// Events. Raising one calls its handlers at once, in the order they subscribed; what a handler throws reaches the
// raiser. A handler may raise the event again, subscribe (it is first called at the next raising), unsubscribe itself
// or others, or destroy the event.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/device_local.h"

namespace kestrune {

using Action = std::function<void()>;

// Keeps a handler subscribed for as long as it lives. Owner::Listen holds one for you.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& other) noexcept {
    Subscription old(std::move(*this));
    active_ = std::move(other.active_);
    return *this;
  }
  ~Subscription() { Cancel(); }

  void Cancel() {
    if (const auto active = std::exchange(active_, {}).lock()) *active = false;
  }
  // A second handle on the same subscription, for a handler that ends its own: either handle ends it.
  Subscription Alias() const { return Subscription(active_); }

 private:
  template <class...>
  friend class Event;
  explicit Subscription(std::weak_ptr<bool> active) : active_(std::move(active)) {}

  std::weak_ptr<bool> active_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  Subscription Subscribe(Handler handler) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->active; });
    const auto& slot = slots_.emplace_back(std::make_shared<Slot>(std::move(handler)));
    return Subscription(std::shared_ptr<bool>(slot, &slot->active));
  }

  void Clear() {
    for (const auto& slot : std::exchange(slots_, {})) slot->active = false;
  }

  void operator()(Args... args) const {
    for (const auto& slot : std::vector(slots_)) {
      if (slot->active) slot->handler(args...);
    }
  }

  bool has_handlers() const {
    return std::ranges::any_of(slots_, [](const auto& slot) { return slot->active; });
  }

 private:
  struct Slot {
    explicit Slot(Handler h) : handler(std::move(h)) {}
    Handler handler;
    bool active = true;
  };

  std::vector<std::shared_ptr<Slot>> slots_;
};

// An event for use as a static member: each device has its own handlers.
template <class... Args>
class StaticEvent {
 public:
  Subscription Subscribe(typename Event<Args...>::Handler handler) { return event_->Subscribe(std::move(handler)); }
  void operator()(Args... args) const { (*event_)(args...); }
  bool has_handlers() const { return event_->has_handlers(); }

 private:
  DeviceLocal<Event<Args...>> event_;
};

}  // namespace kestrune
