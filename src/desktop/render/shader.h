// Shader programs, put together from the files in assets/shaders (see the README there) when they are first needed.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "desktop/render/gl.h"
#include "engine/material.h"

namespace kestrune {

class Shader {
 public:
  // Throws with the compiler's message.
  Shader(const std::string& vertex_source, const std::string& fragment_source);
  Shader(const Shader&) = delete;
  ~Shader() { glDeleteProgram(program_); }

  // Makes this the program in use, with each of its properties at the material's value or else at its default.
  void Use(const Material* material = nullptr);

  // Whether the program reads the uniform: one that no path of it reads is left out when it is put together.
  bool Has(const std::string& name) { return Location(name) >= 0; }

  // For the program in use. A uniform that it lacks is ignored.
  void Set(const std::string& name, float value) { glUniform1f(Location(name), value); }
  void Set(const std::string& name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
  void Set(const std::string& name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
  void Set(const std::string& name, const Mat4* matrices, int count = 1) {
    glUniformMatrix4fv(Location(name), count, GL_FALSE, &(*matrices)[0].x);
  }

 private:
  GLint Location(const std::string& name);

  GLuint program_;
  Material::Properties defaults_;
  std::map<std::string, GLint> locations_;
};

class ShaderLibrary {
 public:
  explicit ShaderLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // `family` is "surface" or "flat". `defines` are preprocessor lines that choose a variant.
  Shader& Get(const std::string& family, const std::string& name, const std::string& defines = {});
  // The defaults of the properties of a shader's own file, which are known before any variant is chosen.
  const Material::Properties& Defaults(const std::string& family, const std::string& name);
  // Whether a shader's own file reads the uniform, such as "u_time" for one whose picture changes as time goes by.
  bool Reads(const std::string& family, const std::string& name, const std::string& uniform);

 private:
  std::string Read(const std::string& file) const;

  std::filesystem::path folder_;
  std::map<std::tuple<std::string, std::string, std::string>, Shader> shaders_;
  std::map<std::pair<std::string, std::string>, Material::Properties> defaults_;
  std::map<std::tuple<std::string, std::string, std::string>, bool> reads_;
};

}  // namespace kestrune
