// Green's Jungle Rani: a crown of leaves, a long braid and a spear.
#include "scenes/figures/character.h"
#include "scenes/figures/face.h"
#include "scenes/palette.h"

namespace kestrune::figures {
namespace {

constexpr TeamPaint kPaint = kTeamPaint[Colour::kGreen];
constexpr Rgba kSkin = Hex(0xE09C64);
constexpr Rgba kHair = Hex(0x3A2140);
constexpr Rgba kRuby = Hex(0xFF3D7F);

// The front locks start at -8 degrees, past the middle of the forehead, so the two sides overlap
// and leave no gap at the parting. The bead at (78, -32) sits over the pointed end at (76, -28).
void AddHair(const MeshBuilder& head) {
  const MeshBuilder hair = head.Paint(kHair, 0.35f);
  Dome(hair.Turned(-62, 0, 0), 0.178f, -14, 90, 4);
  for (const MeshBuilder& side : hair.BothSides()) {
    Stroke(side, {Vec2(-8, 48), Vec2(48, 32), Vec2(76, -28)}, 0.032f, 0, 4);
    OnHead(side, {78, -32}, 0.018f).Paint(kGold, 1, 0.3f).Sphere(0.022f, 5);
  }
}

// Drawn on the tassel's joint, so Pose::tassel swings the braid apart from the head.
void AddBraid(const MeshBuilder& head) {
  constexpr int kPlaits = 4;
  MeshBuilder plait = head.Joint(kTassel).At(0, 0.02f, -0.19f).Turned(24, 0, 0);
  // `plait` carries place, tilt and size from one step to the next, while the 18-degree lean
  // belongs to a single plait. The drops shrink with the pen: 0.07, 0.063, 0.057 and 0.051, about
  // 0.24 in all, and the tilt eases from 24 to 8 degrees.
  for (int i = 0; i < kPlaits; ++i) {
    plait.Paint(kHair, 0.35f).Turned(0, 0, i % 2 == 0 ? 18 : -18).Ellipsoid({0.052f, 0.056f, 0.046f}, 6);
    plait = plait.Turned(-4, 0, 0).At(0, -0.07f, 0).Scaled(0.9f);
  }
  // The pen is now at 0.9^4, about 0.66 of its size, so the tie's radius of 0.05 comes out as
  // 0.033.
  plait.Paint(kGold, 1).Lathe({{0.03f, -0.01f}, {0.05f, 0.04f}}, 5);
  Leaf(plait.Turned(180, 0, 0).Paint(kPaint.light), 0.15f, 0.11f);
}

void AddCrown(const MeshBuilder& head) {
  const MeshBuilder crown = head.Turned(-16, 0, 0).At(0, 0.118f, 0);
  Band(crown.Paint(kGold, 0.8f, 0.2f), 0.152f, 0.028f, 12);
  crown.Paint(kPaint.main, 0.3f).ShadedFrom(kPaint.dark).Lathe({{0.138f, 0.01f}, {0.085f, 0.058f}, {0, 0.075f}}, 8);
  // The leaves are rooted 0.118 out, inside the cap's 0.138 rim, which hides where they begin.
  for (const MeshBuilder& spoke : crown.Paint(kPaint.light, 0.3f, 0.55f).ShadedFrom(kPaint.main).Around(8))
    Leaf(spoke.At(0, 0, 0.118f).Turned(30, 0, 0), 0.18f, 0.13f);
  crown.At(0, 0.012f, 0.156f).Paint(kRuby, 1, 0.4f).Ellipsoid({0.026f, 0.034f, 0.018f}, 5);
}

void AddDress(const Anatomy& body) {
  body.torso.Paint(kPaint.main).Lathe({{0.1f, 0.12f}, {0.08f, 0.2f}, {0.095f, 0.26f}, {0.05f, 0.33f}}, 8);
  body.torso.Paint(kGold, 0.8f).Lathe({{0.108f, 0.18f}, {0.086f, 0.215f}}, 8);
  // Turned 143 degrees, the leaves hang 37 degrees off straight down. Their roots, 0.07 out, are
  // hidden inside the bodice.
  for (const MeshBuilder& spoke : body.torso.Paint(kPaint.light, 0.2f, 0.4f).ShadedFrom(kPaint.main).Around(6))
    Leaf(spoke.At(0, 0.205f, 0.07f).Turned(143, 0, 0), 0.16f, 0.135f);
}

void AddSpear(const MeshBuilder& grip) {
  grip.Paint(kWood).Tube({{{0, -0.18f, 0}, 0}, {{0, -0.16f, 0}, 0.014f}, {{0, 0.42f, 0}, 0.013f}}, 5);
  // The collar's top is at 0.41 + 0.01 = 0.42, where the shaft ends, and the blade starts at 0.4,
  // so the joins overlap.
  grip.At(0, 0.41f, 0).Paint(kRuby).Lathe({{0, -0.04f}, {0.034f, -0.05f}, {0.014f, 0.01f}}, 5);
  Leaf(grip.At(0, 0.4f, 0).Turned(0, 35, 0).Paint(kSteel, 1, 0.4f), 0.2f, 0.09f);
}

}  // namespace

Character JungleRani() {
  const Anatomy body;
  AddFace(body, {.skin = kSkin,
                 .iris = Hex(0x2E9E4A),
                 .brows = kHair,
                 .brow_width = 0.007f,
                 .frown = 1,
                 .nose = 0.015f,
                 .lips = Hex(0xB3203F),
                 .lashes = true});
  AddHair(body.head);
  AddBraid(body.head);
  AddCrown(body.head);
  AddDress(body);
  AddLimbs(body, {.sleeves = kSkin, .hands = kSkin, .legs = kSkin, .boots = kPaint.dark});
  AddSpear(body.weapon);
  // Build has to follow the Add calls, since it makes the mesh from what they drew. In `legs` the
  // right leg comes first, then the left.
  return {
      .mesh = body.model.Build(),
      .wind_up = {.stretch = -0.08f,
                  .torso = {-10, 50, 0},
                  .head = {6, -42, 0},
                  .right_arm = {30, 0, 35},
                  .weapon = {78, -45, 12},
                  .left_arm = {-60, 0, -20},
                  .legs = {20, -30},
                  .tassel = {0, 0, -15}},
      .blow = {.shift = {0, 0, -0.2f},
               .torso = {18, -35, 0},
               .head = {-16, 30, 0},
               .right_arm = {-75, 0, 10},
               .weapon = {58, 28, 12},
               .left_arm = {60, 0, -30},
               .legs = {-40, 45},
               .tassel = {40, 0, 0}},
      .proud = {.torso = {0, 0, -4},
                .head = {0, 0, 7},
                .right_arm = {-20, 0, 25},
                .weapon = {-4, 0, -2},
                .left_arm = {0, 0, -22},
                .legs = {0, -14},
                .tassel = {-10, 0, -30}},
  };
}

}  // namespace kestrune::figures
