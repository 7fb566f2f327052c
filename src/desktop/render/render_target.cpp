/*
 * Makes framebuffers with colour and depth, keeps them while size, samples and kind stay the same,
 * and copies or reads out their colour. These calls change the framebuffer bindings and do not
 * restore them, so callers bind their own before drawing.
 */
#include "desktop/render/render_target.h"

#include <stdexcept>

namespace kestrune {

RenderTarget::RenderTarget(glm::ivec2 size, int samples, bool textured) : size_(size), samples_(samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  // The texture has no multisampling, so it needs `samples` of 0: the depth buffer must match it,
  // or the check below throws.
  if (textured) {
    texture_.emplace(gl::MakeTexture(GL_RGBA8, size));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *texture_, 0);
  } else {
    attach(colour_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  }
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the graphics driver cannot draw a picture of that size");
  }
}

RenderTarget& RenderTarget::Ensure(std::optional<RenderTarget>& target, glm::ivec2 size, int samples, bool textured) {
  // Making a new one destroys the old with its picture; if that throws, `target` is left empty.
  return target && target->size_ == size && target->samples_ == samples && target->texture_.has_value() == textured
             ? *target
             : target.emplace(size, samples, textured);
}

void RenderTarget::CopyTo(GLuint framebuffer, glm::ivec2 size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // The scissor test limits this copy, which lets the renderer lay the world under one area alone.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                    size == size_ ? GL_NEAREST : GL_LINEAR);
}

Bitmap RenderTarget::Read() const { return ReadPixels(framebuffer_, size_); }

Bitmap ReadPixels(GLuint framebuffer, glm::ivec2 size) {
  Bitmap upside_down(size), bitmap(size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upside_down.pixels.data());
  // OpenGL's rows start at the bottom: with a height of 3, row 0 is read from row 2.
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) bitmap.at(x, y) = SwapRedAndBlue(upside_down.at(x, size.y - 1 - y));
  }
  return bitmap;
}

}  // namespace kestrune
