/*
 * Checks how routines start, wait, nest, fail and stop, with `owner` running them and `notes`
 * recording what they reached. Many notes carry the frame number, so that the order and the exact
 * frame of a resumption can be compared.
 */
#include "engine/routine.h"

#include <stdexcept>

#include "support/device_test.h"

namespace kestrune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The compiler would destroy such a temporary twice inside co_await.
using Capturing = decltype([owned = std::make_shared<int>()] { return *owned > 0; });
template <class Condition>
concept CanWaitUntil = requires(Condition&& condition) {
  Until(std::forward<Condition>(condition));
};
// A temporary that owns something is refused at compile time, while the same condition kept in a
// variable is accepted.
static_assert(!CanWaitUntil<Capturing>);
static_assert(CanWaitUntil<Capturing&>);

class Routines : public DeviceTest {
 protected:
  // Takes its text by value: the routine's frame keeps the copy, where a reference could dangle
  // during the wait.
  Routine Note(std::string text, Seconds wait) {
    co_await Wait(wait);
    notes.push_back(fmt::format("{}@{}", text, Time::Frame()));
  }

  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  std::vector<std::string> notes;
  // Declared after `notes`, so it is destroyed first, while the list its routines write to still
  // exists.
  Owner owner;
};

TEST_F(Routines, RunAtOnceAndResumeTheirParentInTheSameFrame) {
  const Job job = owner.Run([&]() -> Routine {
    notes.push_back("begun");
    co_await Note("inner", 0.3f);
    notes.push_back(fmt::format("outer@{}", Time::Frame()));
  });
  EXPECT_THAT(notes, ElementsAre("begun"));
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("begun", "inner@18", "outer@18"));
  EXPECT_FALSE(job.running());
}

TEST_F(Routines, OnlyRealTimeGoesOnAtTimeScaleZero) {
  float share = 0;
  owner.Run(Note("game", 0.1f));
  owner.Run([&]() -> Routine {
    co_await WaitReal(0.1f);
    co_await Over(0.1f, Timeline::kReal, [&](float t) { share = t; });
  });
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(share, 1);
  EXPECT_THAT(notes, ElementsAre());
  Time::SetScale(2);
  RunFor(1);
  // The 60 frames at scale 0 add nothing; at scale 2 three frames make up the 0.1 s, hence frame
  // 63.
  EXPECT_THAT(notes, ElementsAre("game@63"));
}

TEST_F(Routines, ConditionsArePolledAndNeverResumedFromAnEvent) {
  Event<> event;
  bool raised = false, resumed = false;
  owner.Listen(event, [&] { raised = true; });
  owner.Run([&]() -> Routine {
    co_await Until([&] { return raised; });
    // Already true when reached, so it must not cost a further frame: the single one after the
    // event has to pass both conditions.
    co_await Until([] { return true; });
    resumed = true;
  });
  RunFrames(3);
  event();
  EXPECT_FALSE(resumed);
  RunFrames();
  EXPECT_TRUE(resumed);
}

TEST_F(Routines, StoppingRunsTheDestructorsOfEveryLevel) {
  // A lambda's routine reaches its captures through the lambda object, so this one is named and
  // outlives the wait.
  const auto inner = [&]() -> Routine {
    const Finally note([&] { notes.push_back("inner"); });
    co_await Note("too late", 1);
  };
  const Job job = owner.Run([&]() -> Routine {
    const Finally note([&] { notes.push_back("outer"); });
    co_await inner();
  });
  job.Cancel();
  EXPECT_THAT(notes, ElementsAre("inner", "outer"));
  RunFor(2);
  EXPECT_EQ(notes.size(), 2);
}

TEST_F(Routines, ErrorsReachTheParentAndElseTheLog) {
  owner.Run([&]() -> Routine {
    try {
      co_await Fail();
    } catch (const std::runtime_error& error) {
      notes.push_back(error.what());
    }
    const Ref<Node> nothing;
    // The condition itself throws when polled, through the empty reference. Nobody catches it, so
    // this routine ends and the error is logged, while "other" still finishes on frame 6.
    co_await Until([&] { return nothing->active(); });
    notes.push_back("carried on");
  });
  owner.Run(Note("other", 0.1f));
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("broken", "other@6"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("destroyed object")));
}

TEST_F(Routines, CanWaitForATween) {
  Node& node = NewNode();
  owner.Run([&]() -> Routine {
    const Job grow = node.ScaleTo(2, 0.5f);
    co_await Finished(grow);
    notes.push_back(fmt::format("{:.1f}", node.scale().x));
  });
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("2.0"));
}

}  // namespace
}  // namespace kestrune
