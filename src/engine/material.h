// How a surface is drawn: a shader from assets/shaders, a way of blending, and named properties, which reach the
// shader as the uniforms of the same names. Renderers share a material through a shared_ptr, so a change shows on all.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math.h"

namespace kestrune {

enum class Blend {
  kOpaque,    // Still fades when the property "_Alpha" is below 1.
  kAlpha,     // See-through, drawn from the back to the front.
  kAdditive,  // Light: it only brightens what is behind it.
};

class Material {
 public:
  using Properties = std::map<std::string, std::variant<float, Vec4>, std::less<>>;

  explicit Material(std::string shader = "lit", Blend blend = Blend::kOpaque)
      : shader_(std::move(shader)), blend_(blend) {}

  void SetFloat(std::string name, float value) { properties_[std::move(name)] = value; }
  // Also for colours.
  void SetVector(std::string name, Vec4 value) { properties_[std::move(name)] = value; }

  // The fallback is for a property that was never set, for which the shader has a default of its own.
  float GetFloat(std::string_view name, float fallback = 0) const { return Get(name, fallback); }
  Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const { return Get(name, fallback); }

  const std::string& shader() const { return shader_; }
  Blend blend() const { return blend_; }
  const Properties& properties() const { return properties_; }
  bool operator==(const Material&) const = default;

 private:
  template <class T>
  T Get(std::string_view name, T fallback) const {
    const auto property = properties_.find(name);
    return property == properties_.end() ? fallback : std::get<T>(property->second);
  }

  std::string shader_;
  Blend blend_;
  Properties properties_;
};

}  // namespace kestrune
