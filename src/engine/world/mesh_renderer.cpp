/*
 * Gathers one draw entry for a mesh, with a matrix for each joint. SetJoints stores the way from
 * mesh space into each joint's space as they stand at that moment; Draw puts the joint's current
 * world matrix in front, so a joint that has not moved since leaves its part of the mesh in place.
 */
#include "engine/world/mesh_renderer.h"

#include <algorithm>
#include <array>
#include <glm/matrix.hpp>

#include "engine/frame.h"

namespace kestrune {

void MeshRenderer::SetJoints(const std::vector<Ref<Node>>& joints) {
  joints_.clear();
  for (const Ref<Node>& joint : joints) {
    joints_.push_back({joint, glm::inverse(joint->WorldMatrix()) * node().WorldMatrix()});
  }
}

void MeshRenderer::Draw(DrawContext& context) {
  MeshDraw draw{.mesh = mesh_, .material = material_, .casts_shadow = casts_shadow_};
  draw.joints.reserve(joints_.size());
  // A joint below an earlier one starts from where that one is, rather than from the root.
  std::array<std::pair<const Node*, Mat4>, Mesh::kMaxJoints> placed;
  std::size_t count = 0;
  for (const Joint& joint : joints_) {
    const Node& node = *joint.node;
    const auto* parent = node.has_parent() ? &node.parent() : nullptr;
    // Finds only a direct parent listed earlier; with any other order the joint falls back to its
    // full WorldMatrix.
    const auto* above = std::find_if(placed.begin(), placed.begin() + count,
                                     [parent](const auto& entry) { return entry.first == parent; });
    const Mat4 world = above != placed.begin() + count ? above->second * node.LocalMatrix() : node.WorldMatrix();
    if (count < placed.size()) placed[count++] = {&node, world};
    draw.joints.push_back(world * joint.from_mesh);
  }
  // An unjointed mesh gets the context's matrix as its single joint.
  if (joints_.empty()) draw.joints.push_back(context.matrix);
  context.frame.world.meshes.push_back(std::move(draw));
}

}  // namespace kestrune
