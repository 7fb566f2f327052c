// A renderer that needs neither a display nor a graphics card, for the simulator, the tests and the benchmarks. A
// process has one at a time. Its window is never swapped, so it keeps what was drawn into it, unless it is asked to
// present as a window on screen does, which copies the renderer's picture whole.
#pragma once

#include "desktop/assets.h"
#include "desktop/gl_window.h"
#include "desktop/render/renderer.h"

namespace kestrune {

struct Offscreen {
  explicit Offscreen(glm::ivec2 size = glm::ivec2(1), Renderer::Window presenting = Renderer::Window::kKeepsPicture)
      : window(GlWindow::Kind::kOffScreen, size), renderer(FindAssets(), presenting) {}

  GlWindow window;
  Renderer renderer;
};

}  // namespace kestrune
