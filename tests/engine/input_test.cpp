/*
 * Queues raw pointer and wheel events and steps frames by hand to see how they are spread over
 * frames as touches.
 */
#include "engine/input.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(Input, EvenTheQuickestClickGoesDownForOneFrameAndUpForTheNext) {
  InputState input;
  input.Push(input::PointerPressed{{10, 10}});
  input.Push(input::PointerReleased{{30, 10}});

  input.BeginFrame();
  EXPECT_TRUE(input.PointerWentDown() && input.PointerHeld());
  // The release at x = 30 waits for the next frame, so the pointer is still where it was pressed.
  EXPECT_EQ(input.pointer(), Vec2(10, 10));
  ASSERT_EQ(input.touches().size(), 1);
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::kBegan);

  input.BeginFrame();
  EXPECT_TRUE(input.PointerWentUp() && !input.PointerWentDown());
  ASSERT_EQ(input.touches().size(), 1);
  EXPECT_EQ(input.touches()[0].phase, Touch::Phase::kEnded);

  input.BeginFrame();
  EXPECT_TRUE(input.touches().empty());
}

TEST(Input, TheWheelIsAPinchThatEnds) {
  for (const float notches : {1.f, -1.f, 50.f}) {
    InputState input;
    input.Push(input::WheelTurned{notches});
    int frames = 0;
    // The cap of 100 frames turns a pinch that never ends into a failure of the check below.
    for (input.BeginFrame(); input.touches().size() == 2 && frames < 100; input.BeginFrame(), ++frames) {
      const Touch &a = input.touches()[0], &b = input.touches()[1];
      // Position minus delta is the place a frame ago, so the spread is the change in distance and
      // must have the sign of notches.
      const float spread =
          glm::distance(a.position, b.position) - glm::distance(a.position - a.delta, b.position - b.delta);
      EXPECT_GT(spread * notches, 0);
    }
    EXPECT_GT(frames, 0) << notches;
    EXPECT_TRUE(input.touches().empty()) << notches;
  }
}

}  // namespace
}  // namespace kestrune
