// Draws the engine's frames with OpenGL ES 3: the world at the frame's quality level, then the interface over it. It
// needs a current context for all its life, and a current device while it draws, for the log.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "desktop/render/bitmap.h"
#include "desktop/render/quality.h"
#include "engine/math.h"

namespace kestrune {

struct Frame;

class Renderer {
 public:
  // What the window's own picture holds from one draw to the next.
  enum class Window {
    // Nothing that can be counted on once it has been swapped, as with most windows on a screen. While the world
    // stands still, the renderer draws in part into a picture of its own, and copies that to the window whole.
    kLosesPicture,
    // What was last drawn into it, as a window that is never swapped keeps: then only what changed is copied.
    kKeepsPicture,
    // Nothing once it has been swapped, but the window shows a frame drawn in part only where it changed
    // (`changed_areas`), and keeps showing the rest: then only what changed is copied, as nothing else is shown.
    kShowsInPart,
  };

  explicit Renderer(const std::filesystem::path& assets, Window window = Window::kLosesPicture);
  ~Renderer();

  // Into the window, which is that many pixels in size: only where the frame looks different from the one that the
  // window shows, and not at all if it looks the same. Returns whether anything was drawn, which then wants showing.
  bool Draw(Frame frame, glm::ivec2 pixels);
  // Where the last frame drawn changed the window, in pixels with y up; none when it changed it whole.
  std::span<const Rect> changed_areas() const;
  // The next frame is drawn whole: for a window whose picture has been lost, as when it was covered.
  void Forget();
  Bitmap Capture(const Frame& frame, glm::ivec2 pixels);

  // Of the last frame.
  const RenderStats& stats() const;

 private:
  class Passes;
  std::unique_ptr<Passes> passes_;
};

}  // namespace kestrune
