/*
 * These tests run each visual effect on a test device and check what it leaves on a node, or on
 * the interface drawn from it, at chosen moments. Game time and real time are driven apart through
 * the time scale, which shows which clock an effect follows.
 */
#include "engine/frame.h"
#include "game/effects/arrow_bounce.h"
#include "game/effects/chest_animation_notifier.h"
#include "game/effects/color_screen_fade_in_camera.h"
#include "game/effects/fps_display.h"
#include "game/effects/switch_off.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

using Effects = DeviceTest;

TEST_F(Effects, AnArrowIsLiftedAtEachShowingAndBobsSmoothly) {
  Node& arrow = NewNode();
  arrow.Add<ArrowBounce>();
  RunFrames();
  // The arrow takes its base at the new showing: put at a height of 10, it bobs between 10.8 and
  // 12.8.
  arrow.SetActive(false).SetPosition({0, 10, 0}).SetActive(true);

  float lowest = 100, highest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const float before = arrow.position().y;
    RunFrames();
    EXPECT_NEAR(arrow.position().y, before, 0.11f);
    lowest = std::min(lowest, arrow.position().y);
    highest = std::max(highest, arrow.position().y);
  }
  EXPECT_NEAR(lowest, 10.8f, 0.01f);
  EXPECT_NEAR(highest, 12.8f, 0.01f);
}

TEST_F(Effects, SwitchThemselvesOffAfterEachShowingInGameTime) {
  Node& slow = NewNode();
  Node& quick = NewNode();
  slow.Add<DeactivateEffect>();
  quick.Add<DestroySelf>();
  // With time stopped, these five seconds must cost neither effect any of its life. The slow one
  // then lasts through four showings of one second.
  Time::SetScale(0);
  RunFor(5);
  Time::SetScale(1);
  for (int showing = 0; showing < 4; ++showing) {
    quick.SetActive(true);
    RunFor(0.9f);
    EXPECT_TRUE(quick.active() && slow.active());
    RunFor(0.1f);
    EXPECT_FALSE(quick.active());
  }
  EXPECT_FALSE(slow.active());

  quick.SetActive(true);
  RunFor(0.5f);
  quick.SetActive(false).SetActive(true);
  // 1.4 seconds after the first showing, but only 0.9 after the second.
  RunFor(0.9f);
  EXPECT_TRUE(quick.active()) << "a restarted effect gets its whole time";
}

TEST_F(Effects, TheCoverHoldsThenFades) {
  auto& cover = NewNode().Add<ColorScreenFadeInCamera>(kBlack, 1.f, 2.f);
  const auto alpha = [&] {
    const Frame frame = device.Draw();
    return frame.interface.empty() ? 0 : frame.interface[0].tint.a;
  };
  EXPECT_EQ(alpha(), 0);
  cover.Fade();
  RunFor(0.9f);
  EXPECT_EQ(alpha(), 1);
  // Two seconds in, the one-second hold is over and half of the two-second fade is done.
  RunFor(1.1f);
  EXPECT_NEAR(alpha(), 0.5f, 0.02f);
  RunFor(1.1f);
  EXPECT_EQ(alpha(), 0);
}

TEST_F(Effects, TheReadoutSettlesOnTheRealFrameRate) {
  NewNode().Add<FPSDisplay>();
  Time::SetScale(0);
  for (int frame = 0; frame < 100; ++frame) device.Tick(0.02f);
  const Frame frame = device.Draw();
  EXPECT_EQ(std::get<1>(frame.interface.at(0).content)->runs.at(0).text, "20.0 ms (50 fps)");
}

TEST_F(Effects, AChestTellsWhoeverListensThatItIsOpen) {
  auto& chest = NewNode().Add<ChestAnimationNotifier>();
  chest.InvokeOnChestComplete();
  int heard = 0;
  chest.Listen(ChestAnimationNotifier::OnChestAnimationComplete, [&] { ++heard; });
  chest.InvokeOnChestComplete();
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace kestrune
