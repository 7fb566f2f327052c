#include "scenes/figures/footing.h"

#include <algorithm>
#include <array>
#include <limits>

namespace kestrune::figures {
namespace {

// How each joint lies in the figure's space in that pose, as the animator places the joints' nodes.
std::array<Mat4, kJointCount> Place(std::span<const JointPose> joints) {
  std::array<Mat4, kJointCount> world;
  for (int joint = 0; joint < kJointCount; ++joint) {
    const Bone& bone = kBones[joint];
    const JointPose& pose = joints[joint];
    const Vec3 rest = joint == kRoot ? bone.pivot : bone.pivot - kBones[bone.parent].pivot;
    const Mat4 local = glm::translate(Mat4(1), rest + pose.offset) * glm::mat4_cast(Euler(pose.turn)) *
                       glm::scale(Mat4(1), pose.scale);
    world[joint] = joint == kRoot ? local : world[bone.parent] * local;
  }
  return world;
}

// Every corner of a cube round the joint, the middles of its edges and those of its faces.
std::vector<Vec3> Directions() {
  std::vector<Vec3> directions;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      for (int z = -1; z <= 1; ++z) {
        if (x != 0 || y != 0 || z != 0) directions.push_back(glm::normalize(Vec3(x, y, z)));
      }
    }
  }
  return directions;
}

}  // namespace

Footing::Footing(const Mesh& mesh) {
  // A joint moves its vertices rigidly, give or take a uniform stretch, so the lowest of them in any pose is one of
  // the outermost; those in 26 directions come within a hair of it.
  std::array<std::vector<const Vertex*>, kJointCount> outermost;
  for (const Vec3& direction : Directions()) {
    std::array<const Vertex*, kJointCount> furthest{};
    for (const Vertex& vertex : mesh.vertices) {
      const Vertex*& best = furthest.at(vertex.joint);
      if (!best || glm::dot(vertex.position, direction) > glm::dot(best->position, direction)) best = &vertex;
    }
    for (int joint = 0; joint < kJointCount; ++joint) {
      if (furthest[joint] && std::ranges::find(outermost[joint], furthest[joint]) == outermost[joint].end())
        outermost[joint].push_back(furthest[joint]);
    }
  }
  for (int joint = 0; joint < kJointCount; ++joint) {
    for (const Vertex* vertex : outermost[joint])
      points_.push_back({static_cast<Joint>(joint), vertex->position - kBones[joint].pivot});
  }
}

void Footing::Keep(std::span<JointPose> joints) const {
  if (const float lowest = Lowest(points_, joints); lowest < 0) joints[kRoot].offset.y -= lowest;
}

float Footing::Lowest(const Pose& pose) const {
  std::array<JointPose, kJointCount> joints;
  Strike(pose, joints);
  return Lowest(joints);
}

float Footing::Lowest(const Mesh& mesh, std::span<const JointPose> joints) {
  std::vector<Point> points;
  points.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) {
    const auto joint = static_cast<Joint>(vertex.joint);
    points.push_back({joint, vertex.position - kBones.at(joint).pivot});
  }
  return Lowest(points, joints);
}

float Footing::Lowest(std::span<const Point> points, std::span<const JointPose> joints) {
  const std::array<Mat4, kJointCount> world = Place(joints);
  float lowest = std::numeric_limits<float>::infinity();
  for (const Point& point : points) lowest = std::min(lowest, (world[point.joint] * Vec4(point.from_pivot, 1)).y);
  return lowest;
}

}  // namespace kestrune::figures
