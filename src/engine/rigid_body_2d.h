// A body that turns in the plane of the screen about its node's pivot, the least physics that a spinning wheel needs.
// It moves only in the fixed steps. A torque added between two steps acts during the next one and is then gone; the
// speed then loses its damping's share of itself, the node turns by what is left, and a body slower than its rest
// speed stops dead, so that it comes to rest in a finite time on an angle that follows from the torque alone.
#pragma once

#include "engine/behaviour.h"

namespace kestrune {

struct RigidBody2DSettings {
  float inertia = 1;          // Moment of inertia about the pivot.
  float angular_damping = 0;  // In each step the speed is divided by 1 + damping x step.
  float rest_speed = 0;       // Degrees a second; below it the body stops.
};

class RigidBody2D final : public Behaviour {
 public:
  using Settings = RigidBody2DSettings;

  explicit RigidBody2D(Settings settings = {}) : settings_(settings) {}

  // For the next fixed step only. Positive turns anticlockwise.
  void AddTorque(float torque) { torque_ += torque; }

  // Degrees a second, positive anticlockwise.
  float angularVelocity() const { return angular_velocity_; }
  void SetAngularVelocity(float degrees_per_second) { angular_velocity_ = degrees_per_second; }
  // Degrees anticlockwise, counted on past a whole turn.
  float rotation() const { return rotation_; }
  // Turns the node there as well.
  void SetRotation(float degrees);
  const Settings& settings() const { return settings_; }

 private:
  void Awake() override;
  void FixedUpdate() override;

  Settings settings_;
  float torque_ = 0;
  float angular_velocity_ = 0;
  float rotation_ = 0;
};

// The node's turn about the axis that faces the viewer, in degrees from 0 up to 360.
float ZAngle(const Node& node);

}  // namespace kestrune
