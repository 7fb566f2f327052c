#include "engine/world/mesh_renderer.h"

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
  for (const Joint& joint : joints_) draw.joints.push_back(joint.node->WorldMatrix() * joint.from_mesh);
  if (joints_.empty()) draw.joints.push_back(context.matrix);
  context.frame.world.meshes.push_back(std::move(draw));
}

}  // namespace kestrune
