/*
 * Builds GL programs from shader text and sets their uniforms. The library joins a family's shared
 * files with a shader's own one, compiles the result when it is first asked for, and answers later
 * calls from its maps. A program's properties and their defaults are parsed from its fragment
 * source, so the declarations there decide what Use sets.
 */
#include "desktop/render/shader.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kestrune {
namespace {

// A failed compilation only leaves its log in `messages`; the program then fails to link, which
// the constructor reports. The shader is marked for deletion at once, but lives on while the
// program holds it.
void Attach(GLuint program, GLenum stage, const std::string& source, std::string& messages) {
  const GLuint shader = glCreateShader(stage);
  const char* const text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char message[1024] = {};
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  messages += message;
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

// From lines such as "uniform vec4 _Color;  // = 1 1 1 1".
Material::Properties ReadDefaults(const std::string& source) {
  Material::Properties defaults;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string keyword, type, name, slashes, equals;
    Vec4 value{0};
    // Words are split at spaces, so the semicolon arrives as the end of the name and is taken off
    // below. Numbers that are missing stay 0.
    words >> keyword >> type >> name >> slashes >> equals >> value.x >> value.y >> value.z >> value.w;
    if (keyword != "uniform" || !name.starts_with('_')) continue;
    name.pop_back();
    defaults[name] = value;
    if (type == "float") defaults[name] = value.x;
  }
  return defaults;
}

}  // namespace

Shader::Shader(const std::string& vertex_source, const std::string& fragment_source)
    : program_(glCreateProgram()), defaults_(ReadDefaults(fragment_source)) {
  std::string messages;
  Attach(program_, GL_VERTEX_SHADER, vertex_source, messages);
  Attach(program_, GL_FRAGMENT_SHADER, fragment_source, messages);
  glLinkProgram(program_);
  GLint linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked) return;
  // The destructor does not run for a constructor that throws.
  glDeleteProgram(program_);
  throw std::runtime_error("a shader does not compile: " + messages);
}

void Shader::Use(const Material* material) {
  glUseProgram(program_);
  // Every property is set each time, so none keeps the value of a material used earlier.
  for (const auto& [name, fallback] : defaults_) {
    const bool given = material && material->properties().contains(name);
    std::visit([&](auto value) { Set(name, value); }, given ? material->properties().at(name) : fallback);
  }
}

GLint Shader::Location(const std::string& name) {
  const auto [entry, added] = locations_.try_emplace(name);
  // An absent uniform is remembered too, as -1, which the glUniform calls ignore.
  if (added) entry->second = glGetUniformLocation(program_, name.c_str());
  return entry->second;
}

Shader& ShaderLibrary::Get(const std::string& family, const std::string& name, const std::string& defines) {
  const std::tuple key(family, name, defines);
  if (const auto known = shaders_.find(key); known != shaders_.end()) return known->second;
  const std::string head = "#version 300 es\nprecision highp float;\n" + defines;
  const std::string fragment = head + Read(family + ".frag") + "#line 1\n" + Read(family + '/' + name + ".glsl");
  // Built in place, as a Shader cannot be copied. If it throws, nothing is kept, and the next call
  // tries again.
  return shaders_.try_emplace(key, head + Read(family + ".vert"), fragment).first->second;
}

const Material::Properties& ShaderLibrary::Defaults(const std::string& family, const std::string& name) {
  const std::pair key(family, name);
  if (const auto known = defaults_.find(key); known != defaults_.end()) return known->second;
  return defaults_.emplace(key, ReadDefaults(Read(family + '/' + name + ".glsl"))).first->second;
}

bool ShaderLibrary::Reads(const std::string& family, const std::string& name, const std::string& uniform) {
  const std::tuple key(family, name, uniform);
  if (const auto known = reads_.find(key); known != reads_.end()) return known->second;
  return reads_.emplace(key, Read(family + '/' + name + ".glsl").find(uniform) != std::string::npos).first->second;
}

std::string ShaderLibrary::Read(const std::string& file) const {
  std::ostringstream text;
  // Streaming no characters counts as a failure, so an empty file throws just as a missing one
  // does.
  if (!(text << std::ifstream(folder_ / file).rdbuf()))
    throw std::runtime_error("cannot read " + (folder_ / file).string());
  return text.str();
}

}  // namespace kestrune
