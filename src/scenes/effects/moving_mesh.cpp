/*
 * Draws a mesh whose joints are posed by a formula. Enabling it notes the time; each Draw turns
 * the time since then into progress, asks the motion for every piece's pose and queues one mesh
 * draw. Nothing is carried over between frames, so showing it again restarts it.
 */
#include "scenes/effects/moving_mesh.h"

#include "engine/frame.h"
#include "engine/world/camera.h"

namespace kestrune::effects {
namespace {

// A piece of no size at all would have no normals.
constexpr float kLeastScale = 1e-3f;

// Builds new axes from the line of sight and the node's x. The scale is read from x alone, so the
// node must be scaled evenly.
Mat4 TurnedToCamera(const Mat4& place) {
  const Vec3 z = glm::normalize(Vec3(place[3]) - Camera::Main()->View().position);
  const Vec3 y = glm::normalize(glm::cross(z, Vec3(place[0])));
  const float scale = glm::length(place[0]);
  return {Vec4(glm::cross(y, z) * scale, 0), Vec4(y * scale, 0), Vec4(z * scale, 0), place[3]};
}

}  // namespace

MovingMesh::MovingMesh(Settings settings)
    : settings_(std::move(settings)), material_(std::make_shared<Material>(settings_.shader, settings_.blend)) {
  material_->SetVector("_Color", settings_.tint);
}

void MovingMesh::Draw(DrawContext& context) {
  const Settings& s = settings_;
  const float progress = static_cast<Seconds>(Time::Now() - shown_at_ - s.delay) / s.duration.value_or(1);
  // Nothing is drawn during the delay or after the duration.
  if (progress < 0 || (s.duration && progress >= 1)) return;
  material_->SetFloat("_Progress", progress);
  if (s.fade_out > 0) material_->SetFloat("_Alpha", Clamp01((1 - progress) / s.fade_out));

  const Mat4 place = s.faces_camera && Camera::Main() ? TurnedToCamera(context.matrix) : context.matrix;
  MeshDraw draw{.mesh = s.mesh, .material = material_, .casts_shadow = false};
  for (int piece = 0; piece < s.pieces; ++piece) {
    const JointPose pose = s.motion ? s.motion(progress, piece) : JointPose{};
    draw.joints.push_back(place * Compose(pose.offset, Euler(pose.turn), glm::max(pose.scale, kLeastScale)));
  }
  context.frame.world.meshes.push_back(std::move(draw));
}

}  // namespace kestrune::effects
