// An SDL window with a current OpenGL ES 3 context: on the desktop, or on no display at all.
#pragma once

#include <SDL.h>

#include <glm/vec2.hpp>

#include "desktop/c_handle.h"

namespace kestrune {

class GlWindow {
 public:
  enum class Kind { kOnScreen, kOffScreen };

  // Throws, with one line for the player, when there is no display or no OpenGL ES 3.
  GlWindow(Kind kind, glm::ivec2 size);

  SDL_Window* get() const { return window_.get(); }

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Video video_;
  CHandle<SDL_Window, SDL_DestroyWindow> window_;
  CHandle<void, SDL_GL_DeleteContext> context_;
};

}  // namespace kestrune
