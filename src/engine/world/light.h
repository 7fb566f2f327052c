// The sun of a scene, shining along its node's forward direction, with the fill light of the sky and the ground. With
// the sun at intensity 0 the fill stays, so the world is dusky rather than black.
#pragma once

#include "engine/frame.h"
#include "engine/node.h"

namespace kestrune {

class Light final : public Behaviour {
 public:
  // The lighting at intensity 1; its direction is not used.
  explicit Light(Lighting lighting) : shadow_strength(lighting.shadow_strength), lighting_(lighting) {}

  float intensity = 1;
  float shadow_strength;

  void Draw(DrawContext& context) override {
    Lighting& lighting = context.frame.world.lighting = lighting_;
    lighting.direction = glm::normalize(Vec3(context.matrix[2]));
    lighting.key *= intensity;
    lighting.shadow_strength = shadow_strength;
  }

 private:
  Lighting lighting_;
};

}  // namespace kestrune
