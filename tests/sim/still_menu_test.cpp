// The menu left alone, drawn as the window draws it: only where its decoration moves. Every frame that the window
// shows must look as that frame would drawn whole.
#include <gmock/gmock.h>

#include "desktop/render/offscreen.h"
#include "desktop/render/render_target.h"
#include "engine/frame.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

constexpr glm::ivec2 kPixels{1280, 720};
// Enough for the clouds, the islands, the logo and the stars to have moved, each several times.
constexpr int kFramesCompared = 40;

TEST(StillMenu, EveryFrameShownLooksAsItWouldDrawnWhole) {
  Offscreen offscreen(kPixels);
  Simulator simulator;
  Phone& phone = simulator.phone();
  Table(simulator, phone).WaitForMenu();
  simulator.Wait(3);  // Until its decoration moves in steps, as on a menu that nobody touches.
  const Device::Scope scope(phone.device());
  Renderer whole(FindAssets());
  int compared = 0, in_part = 0;
  for (int frame = 0; compared < kFramesCompared && frame < kFramesCompared * 60; ++frame) {
    simulator.Step();
    const Frame drawn = phone.device().Draw();
    if (!offscreen.renderer.Draw(drawn, kPixels)) continue;
    ++compared;
    in_part += offscreen.renderer.stats().drawn_pixels < kPixels.x * kPixels.y;
    ASSERT_EQ(ReadPixels(0, kPixels).pixels, whole.Capture(drawn, kPixels).pixels) << "frame " << frame;
  }
  EXPECT_EQ(compared, kFramesCompared);
  EXPECT_GT(in_part, compared / 2) << "the menu was mostly drawn whole";
}

}  // namespace
}  // namespace kestrune::sim
