#include "desktop/gl_window.h"

#include <GL/glx.h>

#include <stdexcept>
#include <string>

namespace kestrune {
namespace {

// On X11, SDL makes a GLX context where the server can give it OpenGL ES. This extension copies a part of the window's
// own picture to the screen and leaves the rest of the screen as it was, which a swap does not promise, so that a frame
// drawn in part can be shown in part.
std::function<void(glm::ivec2, glm::ivec2)> PartShower() {
  const GLXContext context = glXGetCurrentContext();
  if (!context || context != SDL_GL_GetCurrentContext()) return {};
  Display* const display = glXGetCurrentDisplay();
  int screen = 0;
  if (glXQueryContext(display, context, GLX_SCREEN, &screen) != Success) return {};
  const std::string extensions = std::string(" ") + glXQueryExtensionsString(display, screen) + ' ';
  if (extensions.find(" GLX_MESA_copy_sub_buffer ") == std::string::npos) return {};
  const auto copy = reinterpret_cast<PFNGLXCOPYSUBBUFFERMESAPROC>(
      glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
  if (!copy) return {};
  const GLXDrawable drawable = glXGetCurrentDrawable();
  return [=](glm::ivec2 corner, glm::ivec2 size) { copy(display, drawable, corner.x, corner.y, size.x, size.y); };
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  if (kind == Kind::kOffScreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("there is no display to open a window on");
}

GlWindow::GlWindow(Kind kind, glm::ivec2 size) : video_(kind) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The world has a depth buffer of its own.

  const Uint32 flags = kind == Kind::kOnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  window_.reset(SDL_CreateWindow("Kestrune", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                 flags | SDL_WINDOW_OPENGL));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) throw std::runtime_error(std::string("cannot draw with OpenGL ES 3: ") + SDL_GetError());
  if (kind == Kind::kOnScreen) show_part_ = PartShower();
}

void GlWindow::Show(std::span<const Rect> areas) {
  if (areas.empty() || !show_part_) {
    SDL_GL_SwapWindow(window_.get());
    return;
  }
  for (const Rect& area : areas) show_part_(glm::ivec2(area.min), glm::ivec2(area.size()));
}

}  // namespace kestrune
