// A head with every expression on it. Places on the head are given in degrees: to its right, and up.
#pragma once

#include "scenes/figures/anatomy.h"

namespace kestrune::figures {

struct Face {
  Rgba skin, iris, brows;
  float brow_width = 0.01f;
  float frown = 0;  // How far the brows dip towards the nose.
  float nose = 0.02f;
  Rgba lips = Hex(0x7A2430);
  float beard = 0;  // How thick it is where the mouth lies on it.
  bool lashes = false;
};

void AddFace(const Anatomy& body, const Face& face);

// A pen on the skin, or `lift` above it, with z pointing out.
MeshBuilder OnHead(const MeshBuilder& head, Vec2 place, float lift = 0);
// A line through three places, pointed at both ends: a brow, a lip, a lock of hair.
void Stroke(const MeshBuilder& head, const std::array<Vec2, 3>& places, float width, float lift = 0, int sides = 3);

}  // namespace kestrune::figures
