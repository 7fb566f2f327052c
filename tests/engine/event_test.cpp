/*
 * Raises events whose handlers raise, change or destroy them in the middle of a raise, and records
 * which handlers ran.
 */
#include "engine/event.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace kestrune {
namespace {

TEST(Event, HandlersRunInOrderAndMayRaiseItAgain) {
  Event<int> event;
  std::string calls;
  const auto first = event.Subscribe([&](int depth) {
    calls += 'a' + std::to_string(depth);
    // The inner raise runs both handlers before the outer one reaches its second, hence a1b1 ahead
    // of b0.
    if (depth == 0) event(1);
  });
  const auto second = event.Subscribe([&](int depth) { calls += 'b' + std::to_string(depth); });
  event(0);
  EXPECT_EQ(calls, "a0a1b1b0");
}

TEST(Event, ChangesDuringARaiseRemoveAtOnceAndAddForNextTime) {
  Event<> event;
  std::string calls;
  Subscription self, removed, added;
  self = event.Subscribe([&] {
    self.Cancel();
    // The handler cancelled here is next in line in this same raise and must not run.
    removed.Cancel();
    added = event.Subscribe([&] { calls += "added "; });
    calls += "self ";
  });
  removed = event.Subscribe([&] { calls += "removed "; });
  event();
  EXPECT_EQ(calls, "self ");
  event();
  EXPECT_EQ(calls, "self added ");
}

TEST(Event, AHandlerMayDestroyTheEvent) {
  auto event = std::make_unique<Event<>>();
  // Both subscriptions outlive the event, so ending them must work when it is already gone.
  const auto first = event->Subscribe([&] { event.reset(); });
  const auto second = event->Subscribe([] { ADD_FAILURE(); });
  (*event)();
}

TEST(Event, EitherHandleOnASubscriptionEndsIt) {
  Event<> event;
  int calls = 0;
  auto own = std::make_shared<Subscription>();
  *own = event.Subscribe([&calls, own] {
    own->Cancel();
    ++calls;
  });
  {
    const Subscription held = own->Alias();
    event();
    event();
    EXPECT_EQ(calls, 1);  // It ended itself.
  }
  Subscription kept;
  {
    const Subscription dropped = event.Subscribe([&calls] { calls += 10; });
    // The other handle is still held when the first goes out of scope, yet the 10 is never added.
    kept = dropped.Alias();
  }
  EXPECT_FALSE(event.has_handlers());  // Dropping one handle was enough.
  event();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace kestrune
