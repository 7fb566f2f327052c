// Yellow's Knight: a plumed helm with its visor up, a shield and a sword.
#include "scenes/figures/character.h"
#include "scenes/figures/face.h"
#include "scenes/palette.h"

namespace kestrune::figures {
namespace {

constexpr TeamPaint kPaint = kTeamPaint[Colour::kYellow];
constexpr Rgba kSkin = Hex(0xFFD2B0);
constexpr Rgba kHair = Hex(0x6B3A1C);
constexpr Rgba kPlume = Hex(0xFFA514);
// Shared by the tunic, the cape, the legs, the shield's field and the sword's guard, so a change
// here recolours them together.
constexpr Rgba kHeraldry = Hex(0x46309A);

void AddHelm(const MeshBuilder& head) {
  const MeshBuilder helm = head.Turned(-84, 0, 0);  // With y out of the back of the head.
  Dome(helm.Paint(kPaint.main, 0.9f, 0.15f), 0.188f, -26, 90, 5);
  // In this frame a negative height is towards the face, so the rim stands furthest forward at
  // -0.104 and frames the opening.
  helm.Paint(kDarkSteel, 0.8f, 0.2f).Lathe({{0.135f, -0.085f}, {0.16f, -0.104f}, {0.181f, -0.072f}}, kHeadSegments);

  head.At(0, 0, -0.075f)
      .Scaled(1, 1, 0.7f)
      .Paint(kDarkSteel, 0.8f)
      .Lathe({{0, -0.13f}, {0.17f, -0.15f}, {0.13f, -0.08f}}, 10);
  // On the head z points outwards but Lathe builds along y. The quarter turn lays y along z, so
  // the boss rises out of the helm with its closed end outermost.
  for (const MeshBuilder& side : head.BothSides())
    OnHead(side, {80, 8}, 0.018f)
        .Turned(90, 0, 0)
        .Paint(kSteel, 1)
        .Lathe({{0.048f, 0}, {0.036f, 0.02f}, {0, 0.028f}}, 7);

  // Tilting the whole ring by 47 degrees is what raises the visor. Its front, 0.045 + 0.177 =
  // 0.222 out along the tilted z, ends up about 0.16 above the head's origin and 0.15 in front of
  // it.
  const MeshBuilder visor = head.Turned(-47, 0, 0).At(0, 0, 0.045f);
  visor
      .Paint(kPaint.main, 0.8f, 0.25f)

      .Lathe({{0.13f, -0.04f}, {0.172f, -0.04f}, {0.176f, 0}, {0.16f, 0.045f}, {0.1f, 0.06f}}, kHeadSegments);
  // Turning before moving out walks the slits round the visor, 22.5 degrees apart. At 0.177 they
  // lie just outside its widest radius, 0.176; any closer and the steel would cover them.
  for (const float bearing : {-45.f, -22.5f, 0.f, 22.5f, 45.f})
    Oval(visor.Turned(0, bearing, 0).At(0, 0, 0.177f).Turned(-8, 0, 0).Paint(kInk), {0.009f, 0.026f}, 8);
}

void AddPlume(const MeshBuilder& head) {
  // On the tassel's joint, so the plume sways by Pose::tassel while the helm stays with the head.
  // The side feathers keep this paint; the middle one is repainted white.
  const MeshBuilder plume = head.Joint(kTassel).At(0, 0.17f, -0.05f).Paint(kPlume, 0, 0.25f);
  plume.Paint(kWhite, 0, 0.3f)
      .Tube({{{0, 0, 0}, 0.018f},
             {{0, 0.07f, 0.005f}, 0.04f},
             {{0, 0.12f, -0.05f}, 0.058f},
             {{0, 0.105f, -0.13f}, 0.056f},
             {{0, 0.03f, -0.19f}, 0.04f},
             {{0, -0.07f, -0.22f}, 0}},
            7);
  for (const MeshBuilder& side : plume.BothSides())
    side.Tube({{{0, 0, 0}, 0.012f},
               {{0.058f, 0.065f, -0.04f}, 0.036f},
               {{0.085f, 0.045f, -0.12f}, 0.034f},
               {{0.08f, -0.05f, -0.17f}, 0}},
              5);
}

void AddShield(const MeshBuilder& hand) {
  // One outline serves both the plate and the field. Scaled by 0.78, the field's lower point is at
  // -0.0975 instead of -0.125, which leaves a border of the team's colour.
  const std::vector<Vec2> outline{{0, -0.125f}, {0.07f, -0.065f},  {0.095f, 0.01f},  {0.092f, 0.085f},
                                  {0, 0.11f},   {-0.092f, 0.085f}, {-0.095f, 0.01f}, {-0.07f, -0.065f}};
  const MeshBuilder shield = hand.Turned(-10, -38, 0).At(0, 0, 0.05f);
  shield.Paint(kPaint.main, 0.8f, 0.2f).Extrude(outline, 0.024f);
  shield.At(0, 0, 0.014f).Scaled(0.78f).Paint(kHeraldry, 0.5f, 0.3f).Extrude(outline, 0);
  // The star is at a depth of 0.016 and the field at 0.014. At equal depths the two would flicker
  // through each other.
  Star(shield.At(0, 0.002f, 0.016f).Paint(kPaint.light, 0.5f, 0.5f), 0.056f);
}

void AddSword(const MeshBuilder& grip) {
  grip.At(0, -0.055f, 0).Paint(kGold, 1).Sphere(0.022f, 5);
  const MeshBuilder hilt = grip.At(0, 0.052f, 0).Turned(0, 30, 0);
  hilt.Paint(kHeraldry, 0.6f).Box({0.13f, 0.028f, 0.036f});
  // The last step acts first: the four-sided blade is turned by 45 degrees, then flattened to 0.4
  // of its depth. Swapped, the flat of the blade would stand 45 degrees askew to the guard.
  hilt.Scaled(1, 1, 0.4f)
      .Turned(0, 45, 0)
      .Faceted()
      .Paint(kSteel, 1, 0.4f)
      .Lathe({{0.032f, 0}, {0.04f, 0.27f}, {0, 0.35f}}, 4);
}

}  // namespace

Character Knight() {
  const Anatomy body;
  AddFace(body, {.skin = kSkin, .iris = Hex(0x9A5A22), .brows = kHair, .frown = 4});
  AddHelm(body.head);
  AddPlume(body.head);
  AddTunic(body, kPaint.main, kPaint.dark, kHeraldry);
  AddCape(body, kPaint.main, kHeraldry);
  AddLimbs(body, {.sleeves = kDarkSteel, .hands = kSteel, .legs = kHeraldry, .boots = kDarkSteel});
  AddShield(body.left_hand);
  AddSword(body.weapon);
  // Angles are blended number by number, not by the shortest way round, so their signs choose the
  // direction of the swing: halfway from the wind-up's 60 to the blow's -45, Between gives the
  // torso 7.5.
  return {
      .mesh = body.model.Build(),
      .wind_up = {.stretch = -0.06f,
                  .torso = {-8, 60, 8},
                  .head = {4, -48, 0},
                  .right_arm = {0, 25, 65},
                  .weapon = {25, 100, 0},
                  .left_arm = {-35, 0, 0},
                  .legs = {20, -25},
                  .tassel = {0, -25, 0}},
      .blow = {.shift = {0, 0, -0.1f},
               .torso = {14, -45, -6},
               .head = {-10, 35, 0},
               .right_arm = {0, -50, 40},
               .weapon = {52, 25, 0},
               .left_arm = {-10, 0, -25},
               .legs = {-35, 35},
               .cape = 45,
               .tassel = {15, 35, 0}},
      .proud = {.torso = {-3, 0, 3},
                .head = {0, 0, -5},
                .right_arm = {-30, 0, 50},
                .weapon = {0, 0, -12},
                .left_arm = {-15, 25, 0},
                .legs = {8, -10},
                .cape = 14,
                .tassel = {10, 40, 0}},
  };
}

}  // namespace kestrune::figures
