// Scenery that moves by itself, for ever, and only when it is drawn.
#pragma once

#include <cmath>
#include <functional>

#include "engine/world/animator.h"
#include "engine/world/mesh_renderer.h"

namespace kestrune::board {

struct Motion {
  Seconds period;
  int joints = 1;
  // `phase` goes from 0 to 1 in each period. Joints turn about the node's origin.
  std::function<JointPose(float phase, int joint)> pose;
};

MeshRenderer& AddMoving(Node& node, std::shared_ptr<const Mesh> mesh, Material material, const Motion& motion);

// A sine that goes round once as `turns` goes from 0 to 1.
inline float Wave(float turns) { return std::sin(2 * kPi * turns); }

}  // namespace kestrune::board
