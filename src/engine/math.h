// Vectors, rotations and colours. The world is left-handed with y up and z forward; angles are in degrees.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <numbers>

namespace kestrune {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Red, green, blue and alpha from 0 to 1, in sRGB, not premultiplied. Glowing colours may exceed 1.
using Rgba = glm::vec4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Rgba kWhite{1, 1, 1, 1};
inline constexpr Rgba kBlack{0, 0, 0, 1};
inline constexpr Rgba kTransparent{0, 0, 0, 0};

// Hex(0xFFD800) is gold.
constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1) {
  return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
}

constexpr Rgba WithAlpha(Rgba colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }

// Anything that is not a number counts as 0.
constexpr float Clamp01(float x) { return x > 0 ? std::min(x, 1.f) : 0; }

// Exactly `from` at t = 0 and exactly `to` at t = 1. t is not limited.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from * (1 - t) + to * t;
}

inline float SquaredDistance(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b); }

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

// The rotation that points kForward along `direction` and stays as upright as it can.
Quat LookRotation(Vec3 direction);

// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

// An upright rectangle, from its bottom left corner to its top right.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool empty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// Distances inward from the edges of a rectangle.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  bool operator==(const Insets&) const = default;
};

// An upright box.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 size() const { return max - min; }
  Vec3 centre() const { return (min + max) * 0.5f; }
  // The smallest upright box round this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{kForward};
};

}  // namespace kestrune
