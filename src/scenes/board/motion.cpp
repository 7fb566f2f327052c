/*
 * Gives a node a looping animator and a mesh renderer that share one list of child nodes as
 * joints, so the poses written by the first move the mesh drawn by the second.
 */
#include "scenes/board/motion.h"

namespace kestrune::board {

MeshRenderer& AddMoving(Node& node, std::shared_ptr<const Mesh> mesh, Material material, const Motion& motion) {
  std::vector<Ref<Node>> joints;
  for (int i = 0; i < motion.joints; ++i) joints.emplace_back(node.AddChild("Joint"));
  // Takes a copy of the motion, because the animator calls this long after the caller's reference
  // may be gone.
  const auto pose = [motion](Seconds time, std::span<JointPose> poses) {
    for (int i = 0; i < motion.joints; ++i) poses[i] = motion.pose(time / motion.period, i);
  };
  const AnimationState state{.name = "Move", .duration = motion.period, .loops = true, .pose = pose};
  node.Add<Animator>(std::make_shared<const std::vector<AnimationState>>(1, state), joints,
                     Animator::Options{.only_when_drawn = true});

  MeshRenderer& renderer = node.Add<MeshRenderer>(std::move(mesh), std::make_shared<Material>(std::move(material)));
  renderer.SetJoints(joints);
  return renderer;
}

}  // namespace kestrune::board
