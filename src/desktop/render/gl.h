// OpenGL objects that delete themselves.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/vec2.hpp>
#include <utility>

namespace kestrune::gl {

template <auto kCreate, auto kDelete>
class Object {
 public:
  Object() { kCreate(1, &id_); }
  Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  ~Object() { kDelete(1, &id_); }

  operator GLuint() const { return id_; }

 private:
  GLuint id_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

// A smoothly sampled texture with undefined contents, left bound.
inline Texture MakeTexture(GLenum format, glm::ivec2 size) {
  Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  return texture;
}

// Feeds a shader input from a field of the vertices in the bound buffer.
inline void Attribute(GLuint location, int count, std::size_t stride, std::size_t offset, GLenum type = GL_FLOAT) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, GL_FALSE, static_cast<GLsizei>(stride), reinterpret_cast<void*>(offset));
}

}  // namespace kestrune::gl
