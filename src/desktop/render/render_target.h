// Something to draw into other than the window.
#pragma once

#include <optional>

#include "desktop/render/bitmap.h"
#include "desktop/render/gl.h"

namespace kestrune {

class RenderTarget {
 public:
  // Colour and depth, with that many samples to a pixel, or plain with 0.
  RenderTarget(glm::ivec2 size, int samples);

  // Makes `target` such a one, unless it is already.
  static RenderTarget& Ensure(std::optional<RenderTarget>& target, glm::ivec2 size, int samples = 0);

  GLuint framebuffer() const { return framebuffer_; }
  glm::ivec2 size() const { return size_; }

  // A target with samples can only be copied to another RenderTarget of its own size.
  void CopyTo(GLuint framebuffer, glm::ivec2 size) const;
  Bitmap Read() const;

 private:
  glm::ivec2 size_;
  int samples_;
  gl::Framebuffer framebuffer_;
  gl::Renderbuffer colour_, depth_;
};

// The picture in a framebuffer, such as the window's, 0.
Bitmap ReadPixels(GLuint framebuffer, glm::ivec2 size);

}  // namespace kestrune
