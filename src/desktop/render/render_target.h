// Something to draw into other than the window.
#pragma once

#include <optional>

#include "desktop/render/bitmap.h"
#include "desktop/render/gl.h"

namespace kestrune {

class RenderTarget {
 public:
  // Colour and depth, with that many samples to a pixel, or plain with 0. A plain one may keep its colour in a
  // texture, to be drawn from.
  RenderTarget(glm::ivec2 size, int samples, bool textured = false);

  // Makes `target` such a one, unless it is already.
  static RenderTarget& Ensure(std::optional<RenderTarget>& target, glm::ivec2 size, int samples = 0,
                              bool textured = false);

  GLuint framebuffer() const { return framebuffer_; }
  // Of a textured one.
  GLuint texture() const { return texture_.value(); }
  glm::ivec2 size() const { return size_; }

  // A target with samples can only be copied to another RenderTarget of its own size.
  void CopyTo(GLuint framebuffer, glm::ivec2 size) const;
  Bitmap Read() const;

 private:
  glm::ivec2 size_;
  int samples_;
  gl::Framebuffer framebuffer_;
  gl::Renderbuffer colour_, depth_;
  std::optional<gl::Texture> texture_;  // In place of `colour_`, for a textured one.
};

// The picture in a framebuffer, such as the window's, 0.
Bitmap ReadPixels(GLuint framebuffer, glm::ivec2 size);

}  // namespace kestrune
