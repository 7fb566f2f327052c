// The solid part of an effect: a mesh whose pieces, one to a joint, move along a formula from the moment it is shown.
// Like particles, they are only worked out when they are drawn. Its shader is told the time as "_Progress".
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/material.h"
#include "engine/mesh.h"
#include "engine/world/animator.h"

namespace kestrune::effects {

class MovingMesh final : public Behaviour {
 public:
  struct Settings {
    std::shared_ptr<const Mesh> mesh;
    int pieces = 1;
    std::string shader = "lit";
    Blend blend = Blend::kOpaque;
    Rgba tint{kWhite};
    // Turns its back, -z, to the camera, with its x as near to the node's as that allows.
    bool faces_camera = false;

    Seconds delay = 0;
    // Progress runs from 0 to 1 in this time, and then the mesh is gone. Without it, progress counts seconds for ever.
    std::optional<Seconds> duration{};
    float fade_out = 0;  // A share of the duration.
    std::function<JointPose(float progress, int piece)> motion;
  };

  explicit MovingMesh(Settings settings);

  void Draw(DrawContext& context) override;

 private:
  void OnEnable() override { shown_at_ = Time::Now(); }

  Settings settings_;
  std::shared_ptr<Material> material_;
  Instant shown_at_ = 0;
};

}  // namespace kestrune::effects
