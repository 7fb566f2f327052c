// Red's Viking: a horned helmet, a ginger beard and an axe.
#include "scenes/figures/character.h"
#include "scenes/figures/face.h"
#include "scenes/palette.h"

namespace kestrune::figures {
namespace {

constexpr TeamPaint kPaint = kTeamPaint[Colour::kRed];
constexpr Rgba kSkin = Hex(0xFFCBA4);
constexpr Rgba kGinger = Hex(0xFF9A2B), kDarkGinger = Hex(0xD4600F);
constexpr Rgba kHornRoot = Hex(0xE8C78F);

// All the parts share one frame, tipped back by 22 degrees and raised by 0.052, so the helmet is
// fitted to the head by these numbers alone and its horns stay on it.
void AddHelmet(const MeshBuilder& head) {
  const MeshBuilder helmet = head.Turned(-22, 0, 0).At(0, 0.052f, 0);
  Dome(helmet.Scaled(1, 0.9f, 1).Paint(kPaint.main, 0.7f), 0.172f, 0, 90, 4);
  Band(helmet.At(0, 0.012f, 0).Paint(kSteel, 0.8f), 0.184f, 0.04f);
  helmet.At(0, 0.148f, 0).Paint(kGold, 1).Lathe({{0.034f, 0}, {0, 0.055f}}, 6);
  // The horn is laid out once, on the +x side. Its radius falls from 0.05 to 0, which closes the
  // tip, and its first point lies close enough to the middle to sink the thick root into the dome.
  for (const MeshBuilder& side : helmet.BothSides()) {
    side.Paint(kIvory, 0.4f, 0.3f)
        .ShadedFrom(kHornRoot)
        .Tube({{{0.12f, 0.07f, 0}, 0.05f},
               {{0.2f, 0.1f, 0.02f}, 0.043f},
               {{0.235f, 0.17f, 0.05f}, 0.029f},
               {{0.205f, 0.26f, 0.085f}, 0}},
              7);
  }
}

void AddBeard(const MeshBuilder& head) {
  const MeshBuilder hair = head.Paint(kGinger, 0.1f, 0.15f).ShadedFrom(kDarkGinger);
  // Tilted by the same -22 degrees as the helmet, so that the upper edge of the hair runs along
  // the band.
  hair.Turned(-22, 0, 0)
      .At(0, 0, -0.035f)
      .Scaled(1, 1, 0.82f)
      .Lathe({{0.1f, -0.135f}, {0.172f, -0.08f}, {0.168f, 0.045f}}, 12);
  // The profile starts at radius 0, so the beard closes at its lowest point, and it is widest,
  // 0.13, just below the top. The scale of 0.68 keeps it flatter than it is wide.
  hair.At(0, -0.095f, 0.066f)
      .Turned(-18, 0, 0)
      .Scaled(1, 1, 0.68f)
      .Lathe({{0, -0.165f}, {0.075f, -0.11f}, {0.13f, -0.035f}, {0.125f, 0}, {0.08f, 0.015f}}, 10);
  for (const MeshBuilder& side : head.Paint(kGinger, 0.1f, 0.15f).BothSides()) {
    Stroke(side, {Vec2(76, 18), Vec2(68, -20), Vec2(35, -55)}, 0.036f, 0, 4);
    // It starts at -2, just across the middle, so that the two halves overlap and leave no gap.
    Stroke(side, {Vec2(-2, -19), Vec2(18, -23), Vec2(36, -36)}, 0.02f, 0.028f, 4);
  }
}

// The origin is where the hand holds the axe: the handle runs from 0.1 below it to 0.36 above. The
// zero radii at both ends close the tube.
void AddAxe(const MeshBuilder& grip) {
  grip.Paint(kWood).Tube({{{0, -0.1f, 0}, 0}, {{0, -0.09f, 0}, 0.018f}, {{0, 0.33f, 0}, 0.016f}, {{0, 0.36f, 0}, 0}},
                         5);
  const MeshBuilder blade = grip.At(0, 0.25f, 0).Turned(0, -50, 0);
  blade.Paint(kDarkSteel, 0.7f, 0.2f)
      .Extrude({{-0.04f, -0.032f},
                {0.04f, -0.028f},
                {0.095f, -0.075f},
                {0.115f, 0},
                {0.095f, 0.075f},
                {0.04f, 0.028f},
                {-0.04f, 0.032f}},
               0.036f);
  // The bright edge starts at 0.09, inside the dark head, and is thinner, 0.014 against 0.036, so
  // that it shows only where it reaches beyond the head.
  blade.Paint(kSteel, 1, 0.5f)
      .Extrude({{0.09f, -0.07f}, {0.11f, -0.105f}, {0.15f, -0.04f}, {0.15f, 0.04f}, {0.11f, 0.105f}, {0.09f, 0.07f}},
               0.014f);
}

}  // namespace

Character Viking() {
  const Anatomy body;
  AddFace(body, {.skin = kSkin,
                 .iris = Hex(0x2F8FE0),
                 .brows = kDarkGinger,
                 .brow_width = 0.017f,
                 .frown = 7,
                 .nose = 0.03f,
                 .beard = 0.036f});
  AddHelmet(body.head);
  AddBeard(body.head);
  AddTunic(body, kPaint.main, kPaint.dark, kLeather);
  AddCape(body, Lerp(kPaint.dark, kPaint.main, 0.6f), kIvory);
  AddLimbs(body, {.sleeves = kPaint.main, .hands = kSkin, .legs = kIvory, .boots = kLeather});
  AddAxe(body.weapon);
  // What a pose leaves out keeps its default, such as the smile in the first two. From the wind-up
  // to the blow the torso swings from -22 to 24 degrees and the axe from -38 to 34.
  return {
      .mesh = body.model.Build(),
      .wind_up = {.shift = {0, 0.08f, 0.05f},
                  .stretch = 0.1f,
                  .torso = {-22, 20, 0},
                  .head = {8, -15, 0},
                  .right_arm = {-140, 0, 30},
                  .weapon = {-38, 0, -4},
                  .left_arm = {-70, 0, 0},
                  .legs = {10, -35}},
      .blow = {.shift = {0, 0, -0.1f},
               .stretch = -0.08f,
               .torso = {24, -25, 0},
               .head = {-22, 20, 0},
               .right_arm = {-105, 0, 0},
               .weapon = {34, 12, 12},
               .left_arm = {50, 0, -20},
               .legs = {-30, 35},
               .cape = 40},
      .proud = {.torso = {-4, 0, 3},
                .head = {0, 0, -4},
                .right_arm = {-35, 0, 45},
                .weapon = {0, 20, -4},
                .left_arm = {-20, 0, -55},
                .legs = {8, -10},
                .cape = 12,
                .mouth = kShout},
  };
}

}  // namespace kestrune::figures
