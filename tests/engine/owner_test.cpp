/*
 * Starts routines, delayed calls, tweens and subscriptions on simulated frames and checks when
 * each one stops. They belong to an owner, which may stand alone, be a node or be a member of a
 * behaviour, and they end with it or when cancelled. The tests start the work first and then move
 * time on, by ordinary frames or with device.Tick for a frame of a chosen length. The easing
 * curves are checked alone, without a device.
 */
#include "engine/owner.h"

#include "support/device_test.h"

namespace kestrune {
namespace {

using Owners = DeviceTest;

// A behaviour with a plain class for one of its concerns.
struct Whole : Behaviour {
  Owner part{PartOf{*this}};
};

TEST_F(Owners, NothingRunsAgainOnceItsOwnerIsDestroyedEvenFromInside) {
  Event<> tick;
  // Each starts work that calls its argument in every frame.
  const std::pair<const char*, std::function<void(Owner&, Action)>> kinds[] = {
      {"routine",
       [](Owner& owner, const Action& step) {
         owner.Run([step]() -> Routine {
           while (true) {
             co_await NextFrame();
             step();
           }
         });
       }},
      {"call", [](Owner& owner, const Action& step) { owner.After(0, step).ThenEvery(kFrame); }},
      {"tween",
       [](Owner& owner, const Action& step) { owner.TweenValue(0.f, 1.f, 0.1f, [=](float) { step(); }).Then(step); }},
      {"subscription", [&](Owner& owner, const Action& step) { owner.Listen(tick, step); }},
  };
  // Each makes an owner, and the action that destroys it.
  std::unique_ptr<Owner> plain;
  const auto destroying = [](Node& node) { return [node = Ref(node)] { node->Destroy(); }; };
  const std::pair<const char*, std::function<std::pair<Owner*, Action>()>> owners[] = {
      {"plain", [&] { return std::pair((plain = std::make_unique<Owner>()).get(), Action([&] { plain.reset(); })); }},
      {"child node",
       [&] {
         Node& parent = NewNode();
         // The work belongs to the child but the action destroys the parent, so destruction has to
         // reach down the tree.
         return std::pair<Owner*, Action>(&parent.AddChild("Child"), destroying(parent));
       }},
      {"part of a behaviour",
       [&] {
         Node& node = NewNode();
         return std::pair<Owner*, Action>(&node.Add<Whole>().part, destroying(node));
       }},
  };

  for (const auto& [kind, start] : kinds) {
    for (const auto& [whose, make] : owners) {
      const auto [owner, destroy] = make();
      const Ref<Owner> reference = *owner;
      int runs = 0;
      // Two of them: the second is due in the very frame in which the first destroys the owner.
      for (int copy = 0; copy < 2; ++copy) {
        // Both copies share `runs`. The first two calls only count; the third finds 2, destroys
        // the owner and makes it 3. One more call from either copy would make it 4.
        start(*owner, [&runs, destroy = destroy] {
          if (runs == 2) destroy();
          ++runs;  // The captures must still be there.
        });
      }
      for (int frame = 0; frame < 20; ++frame) {
        RunFrames();
        tick();
      }
      EXPECT_EQ(runs, 3) << kind << ", " << whose;
      EXPECT_THROW(reference->alive(), DeadReference) << kind << ", " << whose;
    }
  }
}

TEST_F(Owners, AwaitingARoutineOfAnObjectThatIsThenDestroyedThrows) {
  struct Walker : Behaviour {
    Routine Walk(int& steps) {
      const Finally stop([&] { walking = false; });
      for (walking = true; walking; ++steps) co_await NextFrame();
    }
    bool walking = false;
  };
  const Ref<Walker> walker = NewNode().Add<Walker>();
  int steps = 0;
  Owner watcher;
  // The outer routine belongs to `watcher` and so survives the walker. In the first frame the walk
  // counts 1 and then the delayed call destroys the walker; the wait throws in here, uncaught,
  // which ends the job and logs one error.
  const Job job = watcher.Run([&]() -> Routine { co_await walker->Walk(steps); });
  watcher.After(0, [&] { walker->node().Destroy(); });
  RunFrames(3);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(job.running());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("destroyed object")));
}

TEST_F(Owners, ADestroyedOwnerStartsNothing) {
  Node& node = NewNode();
  node.Destroy();
  node.After(0, [] { ADD_FAILURE(); });
  node.Run([]() -> Routine {
    ADD_FAILURE();
    co_return;
  });
  RunFrames(2);
}

TEST_F(Owners, DelayedCallsKeepTheirOrderInALongFrameAndCanBeCancelled) {
  Owner owner, other;
  std::string calls;
  const auto note = [&](char c) { return [&calls, c] { calls += c; }; };
  // The single frame of 0.3 s makes a, b and c due together: they must run by due time, across
  // both owners, and not in the order they were added.
  owner.After(0.2f, note('b'));
  owner.After(0.1f, note('a'));
  owner.After(0.1f, note('x')).Named("unwanted");
  other.After(0.25f, note('c')).Named("unwanted");
  owner.After(0.1f, note('y')).Cancel();
  owner.After(1, note('z'));
  owner.Cancel("unwanted");
  device.Tick(0.3f);
  owner.CancelCalls();
  RunFor(2);
  EXPECT_EQ(calls, "abc");
}

TEST_F(Owners, ARepeatedCallDoesNotDrift) {
  Owner owner;
  int calls = 0;
  owner.After(0.3f, [&] { ++calls; }).ThenEvery(0.3f);
  // 430 frames of 0.07 s are 30.1 s, which hold 100 intervals of 0.3 s. Counting each interval
  // from the frame of the last call would take 5 frames a time and give only 86.
  for (int frame = 0; frame < 430; ++frame) device.Tick(0.07f);
  EXPECT_EQ(calls, 100);
}

TEST_F(Owners, ATweenFollowsItsCurveAndEndsExactlyOnItsTarget) {
  Owner owner;
  float value = -1, when_done = -1;
  owner.TweenValue(0.1f, 0.7f, 1, [&](float v) { value = v; }).Eased(EaseInQuad).Delayed(0.5f).Then([&] {
    when_done = value;
  });
  RunFor(0.4f);
  EXPECT_EQ(value, -1);
  RunFor(0.6f);
  // After 1 s the tween is 0.5 s past its delay, so halfway: 0.5 squared is 0.25, and 0.1 + 0.6 *
  // 0.25 = 0.25.
  EXPECT_NEAR(value, 0.25f, 1e-4);
  device.Tick(0.3f);
  device.Tick(0.3f);
  EXPECT_EQ(when_done, 0.7f);
}

TEST_F(Owners, TweensRepeatAndRunInRealTimeUntilAllAreCancelled) {
  Node& looped = NewNode();
  Node& bouncing = NewNode();
  Node& paused = NewNode();
  looped.MoveTo(kRight, 1).Looped().InRealTime();
  bouncing.MoveTo(kRight, 1).PingPong().InRealTime();
  paused.MoveTo(kRight, 1).Then([] { ADD_FAILURE(); });
  Time::SetScale(0);
  RunFor(1.25f);
  CancelAllTweens();
  Time::SetScale(1);
  RunFor(2);
  // 1.25 s in, the loop is a quarter into its second pass and the bounce a quarter of the way
  // back. The two seconds after the cancelling must not move either.
  EXPECT_NEAR(looped.position().x, 0.25f, 1e-4);
  EXPECT_NEAR(bouncing.position().x, 0.75f, 1e-4);
  EXPECT_EQ(paused.position().x, 0);
}

TEST(Easings, StartAtZeroEndAtOneAndPassThroughTheirKnownMiddles) {
  // Compared at 0.75 because a symmetric ease-in-out gives 0.5 at the middle whatever its curve.
  const struct {
    Easing easing;
    float at_three_quarters;
  } cases[] = {{SmoothStep, 0.84375f},    {EaseInQuad, 0.5625f},      {EaseOutQuad, 0.9375f},   {EaseInOutQuad, 0.875f},
               {EaseOutCubic, 0.984375f}, {EaseInOutCubic, 0.9375f},  {EaseInOutSine, 0.8536f}, {EaseInCirc, 0.3386f},
               {EaseOutCirc, 0.9682f},    {EaseInOutExpo, 0.984375f}, {EaseInBack, 0.1826f},    {EaseOutBack, 1.0641f},
               {EaseInElastic, 0.0884f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(c.easing(0), 0, 1e-6) << c.at_three_quarters;
    EXPECT_NEAR(c.easing(0.75f), c.at_three_quarters, 1e-4);
    EXPECT_NEAR(c.easing(1), 1, 1e-6) << c.at_three_quarters;
  }
}

}  // namespace
}  // namespace kestrune
