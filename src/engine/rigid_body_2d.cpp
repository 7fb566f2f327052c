/*
 * Keeps an angle and a speed in degrees and turns the node from them. Awake takes the angle from
 * the node and each FixedUpdate counts on from the stored one, since reading it back through
 * ZAngle would lose whole turns.
 */
#include "engine/rigid_body_2d.h"

#include <cmath>
#include <utility>

#include "engine/node.h"
#include "engine/time.h"

namespace kestrune {
namespace {

constexpr float kDegreesPerRadian = 180 / kPi;

}  // namespace

void RigidBody2D::Awake() { rotation_ = ZAngle(node()); }

void RigidBody2D::SetRotation(float degrees) {
  rotation_ = degrees;
  node().SetRotation(Euler(0, 0, degrees));
}

void RigidBody2D::FixedUpdate() {
  constexpr float kStep = Time::kFixedStep;
  if (torque_ != 0) {
    angular_velocity_ += std::exchange(torque_, 0.f) / settings_.inertia * kStep * kDegreesPerRadian;
  }
  if (angular_velocity_ == 0) return;
  // With damping of 0 or more, dividing cannot reverse the turn: a damping x step of 0.25 takes
  // 100 to 80.
  angular_velocity_ /= 1 + settings_.angular_damping * kStep;
  SetRotation(rotation_ + angular_velocity_ * kStep);
  if (std::abs(angular_velocity_) < settings_.rest_speed) angular_velocity_ = 0;
}

float ZAngle(const Node& node) {
  const Quat turn = node.rotation();
  const float degrees = std::atan2(2 * (turn.w * turn.z + turn.x * turn.y),
                                   1 - 2 * (turn.y * turn.y + turn.z * turn.z)) * kDegreesPerRadian;
  // atan2 gives -180 to 180, so -90 becomes 270.
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace kestrune
