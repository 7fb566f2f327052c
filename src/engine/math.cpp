/*
 * Builds rotations and matrices as products that apply from right to left, so the order of the
 * factors is the order of turning.
 */
#include "engine/math.h"

#include <cmath>

namespace kestrune {

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Quat LookRotation(Vec3 direction) {
  const float yaw = std::atan2(direction.x, direction.z);
  // Negated because a positive turn about kRight tips kForward down: direction (0, 1, 1) gives -45
  // degrees, which looks up.
  const float pitch = -std::atan2(direction.y, std::hypot(direction.x, direction.z));
  return glm::angleAxis(yaw, kUp) * glm::angleAxis(pitch, kRight);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 middle = TransformPoint(matrix, centre());
  Vec3 reach{0};
  // Absolute values let each half extent only add: a box 2 by 4, turned 90 degrees about z,
  // reaches 2 by 1.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (size()[axis] / 2);
  return {middle - reach, middle + reach};
}

}  // namespace kestrune
