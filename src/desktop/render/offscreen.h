// A renderer that needs neither a display nor a graphics card, for the simulator, the tests and the benchmarks. A
// process has one at a time.
#pragma once

#include "desktop/assets.h"
#include "desktop/gl_window.h"
#include "desktop/render/renderer.h"

namespace kestrune {

struct Offscreen {
  explicit Offscreen(glm::ivec2 size = glm::ivec2(1)) : window(GlWindow::Kind::kOffScreen, size) {}

  GlWindow window;
  Renderer renderer{FindAssets()};
};

}  // namespace kestrune
