/*
 * Keeps a list of the enabled box colliders and finds the one a ray meets first. Raycast compares
 * the distances that each collider works out in its own space.
 */
#include "engine/world/collider.h"

#include <glm/matrix.hpp>
#include <limits>

namespace kestrune {
namespace {

DeviceLocal<std::vector<Ref<BoxCollider>>> colliders;

}  // namespace

void BoxCollider::OnEnable() { colliders->emplace_back(*this); }

void BoxCollider::OnDisable() { std::erase(*colliders, Ref(*this)); }

std::optional<float> BoxCollider::Distance(const Ray& ray) const {
  const Mat4 world = node().WorldMatrix();
  // A node scaled to nothing has no inverse and cannot be hit.
  if (glm::determinant(world) == 0) return std::nullopt;
  const Mat4 to_local = glm::inverse(world);
  const Vec3 origin = TransformPoint(to_local, ray.origin);
  // The 0 leaves out translation. The length is kept, so distances from differently scaled nodes
  // can be compared.
  const Vec3 direction = to_local * Vec4(ray.direction, 0);

  // Narrows the stretch of ray that lies between the faces of each axis. Starting at 0 leaves out
  // boxes behind, and gives 0 from inside a box.
  float enters = 0, leaves = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float a = (box_.min[axis] - origin[axis]) / direction[axis];
    const float b = (box_.max[axis] - origin[axis]) / direction[axis];
    enters = std::max(enters, std::min(a, b));
    leaves = std::min(leaves, std::max(a, b));
  }
  return enters <= leaves && std::isfinite(enters) ? std::optional(enters) : std::nullopt;
}

Ref<Node> Raycast(const Ray& ray, std::optional<std::string_view> layer) {
  Ref<Node> nearest;
  float least = std::numeric_limits<float>::infinity();
  for (const Ref<BoxCollider>& collider : *colliders) {
    if (layer && collider->layer() != *layer) continue;
    if (const auto distance = collider->Distance(ray); distance && *distance < least) {
      least = *distance;
      nearest = collider->node();
    }
  }
  return nearest;
}

}  // namespace kestrune
