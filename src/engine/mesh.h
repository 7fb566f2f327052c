// Triangles with their colours in their corners. A mesh never changes once it is shared, so the renderer uploads it
// once. A jointed figure is one mesh whose vertices each follow one joint, and so one draw call.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace kestrune {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{kUp};
  Rgba colour{kWhite};
  Vec2 uv{0};       // For shaders that draw patterns.
  float gloss = 0;  // From matt, 0, to polished, 1.
  float glow = 0;   // From lit by the scene, 0, to shining by itself, 1.
  std::uint32_t joint = 0;
};

struct Mesh {
  static constexpr int kMaxJoints = 24;

  std::vector<Vertex> vertices;
  // Three to a triangle, clockwise seen from the front: cross(b - a, c - a) points out of it. Backs are not drawn.
  std::vector<std::uint32_t> indices{};

  Bounds bounds() const {
    if (vertices.empty()) return {};
    Bounds box{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
      box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    return box;
  }
};

}  // namespace kestrune
