/*
 * Draws the body parts that figures share, and the simple shapes they are decorated with, as
 * lathes, tubes and flat outlines. Nothing is returned: a pen adds to the mesh of the model it
 * came from, and whatever it draws moves with the pen's joint. Parts are drawn at their places on
 * the standing body, so their heights are measured from the ground unless the pen has been moved.
 */
#include "scenes/figures/anatomy.h"

#include <cmath>

namespace kestrune::figures {
namespace {

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Takes two pens because the right hand moves with the weapon's joint, not the arm's. The sleeve
// stops nine tenths of the way to the hand.
void AddArm(const MeshBuilder& arm, const MeshBuilder& hand, const Limbs& paints) {
  arm.Paint(paints.sleeves)
      .Tube({{kShoulder * Vec3(0.7f, 1.05f, 1), 0.036f}, {Lerp(kShoulder, kHand, 0.9f), 0.034f}}, 6);
  hand.At(kHand).Paint(paints.hands).Sphere(0.045f, 7);
}

void AddLeg(const MeshBuilder& leg, const Limbs& paints) {
  leg.Paint(paints.legs).Tube({{{kHip.x, 0.04f, 0}, 0.032f}, {kHip, 0.042f}}, 6);
  // The boot is 0.068 high and the leg starts at 0.04, so they overlap and no gap shows.
  leg.At(kHip.x + 0.006f, 0, 0.018f)
      .Turned(0, 12, 0)
      .Scaled(1, 1, 1.35f)
      .Paint(paints.boots, 0.3f)
      .Lathe({{0, 0}, {0.052f, 0}, {0.045f, 0.044f}, {0, 0.068f}}, 8);
}

}  // namespace

void AddLimbs(const Anatomy& body, const Limbs& paints) {
  // Limbs are modelled once, for the right; the left pen mirrors them.
  const auto [right, left] = body.model.BothSides();
  AddArm(right.Joint(kRightArm), right.Joint(kWeapon), paints);
  AddArm(left.Joint(kLeftArm), left.Joint(kLeftArm), paints);
  AddLeg(right.Joint(kRightLeg), paints);
  AddLeg(left.Joint(kLeftLeg), paints);
}

void AddTunic(const Anatomy& body, Rgba top, Rgba hem, Rgba belt) {
  const MeshBuilder trunk = body.torso.Scaled(1, 1, 0.88f);
  trunk.Paint(top).ShadedFrom(hem).Lathe({{0, 0.1f}, {0.135f, 0.095f}, {0.115f, 0.25f}, {0.07f, 0.34f}}, 10);
  // About 0.005 wider than the tunic at the same heights, or the cloth would hide it.
  trunk.Paint(belt).Lathe({{0.133f, 0.145f}, {0.128f, 0.185f}}, 10);
  Oval(trunk.At(0, 0.165f, 0.135f).Paint(kGold, 1), {0.032f, 0.028f}, 8);
}

void AddCape(const Anatomy& body, Rgba cloth, Rgba hem) {
  // Starts at the bone's pivot, so the cape hangs from the point it swings about. The turn carries
  // its lower end backwards.
  const MeshBuilder cape = body.model.Joint(kCape).At(kBones[kCape].pivot).Turned(22, 0, 0).Scaled(1, 1, 0.36f);
  cape.Paint(cloth).Lathe({{0, -0.24f}, {0.186f, -0.26f}}, 8);
  cape.Paint(cloth).Lathe({{0.177f, -0.22f}, {0.15f, -0.1f}, {0.09f, 0.02f}}, 8);
  // Shares its end points with the two pieces of cloth, which keeps the cape closed.
  cape.Paint(hem).Lathe({{0.186f, -0.26f}, {0.177f, -0.22f}}, 8);
}

// Needs at least one step, since it divides by `steps`. From -75 to 51 in 6 steps, the rings are
// 21 degrees apart.
void Dome(const MeshBuilder& pen, float radius, float from, float to, int steps) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= steps; ++i)
    profile.push_back(Heading(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))) * radius);
  pen.Lathe(profile, kHeadSegments);
}

void Band(const MeshBuilder& pen, float radius, float height, int segments) {
  const float inner = radius - height * 0.7f;
  pen.Lathe({{inner, -height / 2}, {radius, -height / 2}, {radius - height * 0.1f, height / 2}, {inner, height * 0.6f}},
            segments);
}

void Oval(const MeshBuilder& pen, Vec2 radii, int segments) {
  // The disc is first stood up to face +z and only then scaled, so that the radii apply to x and
  // y.
  pen.Scaled(radii.x, radii.y, 1).Turned(90, 0, 0).Disc(1, segments);
}

void Star(const MeshBuilder& pen, float radius) {
  constexpr int kCorners = 10;
  std::vector<Vec2> outline;
  // Tips and notches alternate every 36 degrees, starting with a tip at the top.
  for (int i = 0; i < kCorners; ++i)
    outline.push_back(Heading(90 + 360.f * static_cast<float>(i) / kCorners) * (i % 2 == 0 ? radius : radius * 0.48f));
  pen.Extrude(outline, 0);
}

void Leaf(const MeshBuilder& pen, float length, float width) {
  // Turning the four-sided lathe by 45 degrees puts its corners on the x and z axes: two become
  // the edges, two the ridges.
  pen.Scaled(width / 2, length, width / 7).Turned(0, 45, 0).Lathe({{0, 0}, {0.95f, 0.3f}, {0.85f, 0.62f}, {0, 1}}, 4);
}

}  // namespace kestrune::figures
