// Keeps a posed figure out of the ground. Stretching keeps the feet where they are, but a body that leans, a leg that
// swings forward or a figure that lies on its back reaches lower than its feet did, and would sink into the tile it
// stands on; the whole figure is lifted by as much, so that its lowest point rests on the ground.
#pragma once

#include <span>
#include <vector>

#include "engine/mesh.h"
#include "engine/world/animator.h"
#include "scenes/figures/skeleton.h"

namespace kestrune::figures {

class Footing {
 public:
  // Of a mesh that follows the joints of the skeleton.
  explicit Footing(const Mesh& mesh);

  // Raises the figure so that nothing of it is below the ground. A pose that is clear of the ground stays as it is.
  void Keep(std::span<JointPose> joints) const;
  // How high the figure's lowest point is in that pose.
  float Lowest(std::span<const JointPose> joints) const { return Lowest(points_, joints); }
  float Lowest(const Pose& pose) const;

  // How high the lowest vertex of `mesh` is in that pose: below 0 it is in the ground.
  static float Lowest(const Mesh& mesh, std::span<const JointPose> joints);

 private:
  struct Point {
    Joint joint;
    Vec3 from_pivot;  // Where it is at rest, from its joint's pivot.
  };

  static float Lowest(std::span<const Point> points, std::span<const JointPose> joints);

  // Only what can come lowest, in some pose: the outermost vertices of each joint, in many directions.
  std::vector<Point> points_;
};

}  // namespace kestrune::figures
