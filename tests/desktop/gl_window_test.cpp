#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "desktop/gl_window.h"
#include "desktop/render/gl.h"
#include "support/virtual_display.h"

namespace kestrune {
namespace {

constexpr std::array<int, 3> kRed{255, 0, 0}, kGreen{0, 255, 0};

void Fill(const std::array<int, 3>& colour) {
  glClearColor(static_cast<float>(colour[0]) / 255, static_cast<float>(colour[1]) / 255,
               static_cast<float>(colour[2]) / 255, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// A window on a screen shows only the areas that it is given, and the rest as it showed it.
TEST(WindowOnScreen, ShowsOnlyTheAreasGiven) {
  const VirtualDisplay display;
  setenv("DISPLAY", display.Name().c_str(), 1);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // Which a window on no display earlier in the process may have set.
  const glm::ivec2 size(VirtualDisplay::kWidth, VirtualDisplay::kHeight);
  GlWindow window(GlWindow::Kind::kOnScreen, size);
  ASSERT_TRUE(window.ShowsInPart()) << "as GLX on this display can";
  // Whether the display shows `inside` within the areas, with y up, and red elsewhere.
  const auto shows = [&](std::span<const Rect> areas, const std::array<int, 3>& inside) {
    return Eventually([&] {
      const auto pixels = display.Pixels();
      for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
          const Vec2 centre(x + 0.5f, size.y - y - 0.5f);
          const bool in = std::ranges::any_of(areas, [&](const Rect& area) { return area.Contains(centre); });
          if (pixels[y * size.x + x] != (in ? inside : kRed)) return false;
        }
      }
      return true;
    });
  };

  Fill(kRed);
  window.Show({});
  EXPECT_TRUE(shows({}, kRed)) << "shown whole";
  Fill(kGreen);
  const Rect areas[] = {{{0, 0}, {100, 50}}, {{1000, 600}, {1280, 720}}, {{400, 300}, {401, 301}}};
  window.Show(areas);
  EXPECT_TRUE(shows(areas, kGreen)) << "shown in part";
}

}  // namespace
}  // namespace kestrune
