// An SDL window with a current OpenGL ES 3 context: on the desktop, or on no display at all.
#pragma once

#include <SDL.h>

#include <functional>
#include <glm/vec2.hpp>
#include <span>

#include "desktop/c_handle.h"
#include "engine/math.h"

namespace kestrune {

class GlWindow {
 public:
  enum class Kind { kOnScreen, kOffScreen };

  // Throws, with one line for the player, when there is no display or no OpenGL ES 3.
  GlWindow(Kind kind, glm::ivec2 size);

  SDL_Window* get() const { return window_.get(); }

  // Whether Show can put only a part of the window on the screen, leaving the rest as it was shown.
  bool ShowsInPart() const { return static_cast<bool>(show_part_); }
  // Puts what was drawn into the window on the screen: only the `areas` given, in pixels with y up, where it can, or
  // else all of it, by a swap.
  void Show(std::span<const Rect> areas);

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  Video video_;
  CHandle<SDL_Window, SDL_DestroyWindow> window_;
  CHandle<void, SDL_GL_DeleteContext> context_;
  std::function<void(glm::ivec2 corner, glm::ivec2 size)> show_part_;  // Where the window system offers it.
};

}  // namespace kestrune
