// The pens, paints and body parts that the characters are modelled from.
#pragma once

#include <vector>

#include "engine/world/mesh_builder.h"
#include "scenes/figures/skeleton.h"

namespace kestrune::figures {

inline constexpr Rgba kInk = Hex(0x24143F);
inline constexpr Rgba kGold = Hex(0xFFCE2E);
inline constexpr Rgba kSteel = Hex(0xE3ECF8);
inline constexpr Rgba kDarkSteel = Hex(0x76849F);
inline constexpr Rgba kWood = Hex(0x96582B);
inline constexpr Rgba kLeather = Hex(0x57321F);
inline constexpr Rgba kIvory = Hex(0xFFF8E6);

inline constexpr float kHeadRadius = 0.165f;
inline constexpr int kHeadSegments = 16;

// Pens for one figure, each bound to its joint.
struct Anatomy {
  MeshBuilder model;
  // On the ground.
  MeshBuilder torso = model.Joint(kTorso);
  // In the middle of the head, which is a little wider than it is tall.
  MeshBuilder head = model.Joint(kHead).At(kHeadCentre).Scaled(1.07f, 1, 1);
  // In the right fist, with y along a weapon that leans clear of the head.
  MeshBuilder weapon = model.Joint(kWeapon).At(kHand).Turned(8, 0, -12);
  MeshBuilder left_hand = model.Joint(kLeftArm).At(-kHand.x, kHand.y, kHand.z);
};

struct Limbs {
  Rgba sleeves, hands, legs, boots;
};

void AddLimbs(const Anatomy& body, const Limbs& paints);
// From the hips to the neck, with a buckled belt.
void AddTunic(const Anatomy& body, Rgba top, Rgba hem, Rgba belt);
void AddCape(const Anatomy& body, Rgba cloth, Rgba hem);

// Shapes, in the pen's paint.

// The slice of a ball between two latitudes.
void Dome(const MeshBuilder& pen, float radius, float from, float to, int steps);
// A raised ring about y, open on the inside.
void Band(const MeshBuilder& pen, float radius, float height, int segments = kHeadSegments);
// Flat, facing +z.
void Oval(const MeshBuilder& pen, Vec2 radii, int segments = 10);
void Star(const MeshBuilder& pen, float radius);
// A leaf or a blade: it stands on the pen, pointed at both ends and ridged down the middle.
void Leaf(const MeshBuilder& pen, float length, float width);

}  // namespace kestrune::figures
