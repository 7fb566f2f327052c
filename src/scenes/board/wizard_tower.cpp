/*
 * Builds a round tower in the blue team's paint, with a bent hat for a roof and two small annexes.
 * WizardTower lathes the base and the wall, sets the Hat on the wall's top at kHeight, and then
 * spreads annexes, doors and windows round it. Openings are tilted by hand to lie along sloping
 * walls, so a new wall profile needs new angles and distances.
 */
#include "scenes/board/homes.h"
#include "scenes/board/shapes.h"
#include "scenes/palette.h"

namespace kestrune::board {
namespace {

constexpr TeamPaint kPaint = kTeamPaint[Colour::kBlue];
constexpr Rgba kWall = Hex(0xF3EEFF), kWallFoot = Hex(0xA596E0), kDoor = Hex(0x42279C);
constexpr float kHeight = 1.13f;

// The roof is a wizard's hat, with a bent tip.
void Hat(const MeshBuilder& pen) {
  const MeshBuilder felt = pen.Paint(kPaint.main, 0.3f);
  felt.ShadedFrom(kPaint.dark).Lathe({{0.35f, 0}, {0.54f, 0}, {0.55f, 0.04f}, {0.35f, 0.16f}}, 16);
  // The tube starts at 0.14, below the brim's upper edge at 0.16 and a little wider than it, so
  // the joint is hidden. The gold band below covers it too.
  felt.Tube({{{0, 0.14f, 0}, 0.36f},
             {{0, 0.4f, 0}, 0.235f},
             {{0.02f, 0.66f, 0}, 0.13f},
             {{0.09f, 0.84f, 0}, 0.08f},
             {{0.21f, 0.9f, 0}, 0.045f},
             {{0.33f, 0.84f, 0}, 0}},
            12);
  pen.Paint(kGold, 0.5f).Lathe({{0.385f, 0.13f}, {0.335f, 0.22f}}, 16);
  // The lamp is centred 0.04 from the hat's tip with a radius of 0.055, so it swallows the point.
  pen.Paint(kLamplight, 0, 1).At(0.34f, 0.8f, 0).Sphere(0.055f, 6);
  for (const MeshBuilder& side : pen.Turned(0, 45, 0).Around(4))
    side.Paint(kLamplight, 0, 1).At(0, 0.4f, 0.24f).Turned(-25, 0, 0).Extrude(Star(0.115f), 0.03f);
}

void Annex(const MeshBuilder& pen, float height) {
  pen.Paint(kWall).ShadedFrom(kWallFoot).Lathe({{0.22f, 0}, {0.19f, height}}, 10);
  pen.Paint(kPaint.light, 0.3f)
      .ShadedFrom(kPaint.dark)
      .At(0, height, 0)
      .Lathe({{0.18f, 0}, {0.28f, 0}, {0.13f, 0.2f}, {0, 0.46f}}, 10);
  for (const float turn : {-50, 50})
    Opening(pen.Paint(kLamplight, 0, 1).Turned(0, turn, 0).At(0, height - 0.27f, 0.18f), 0.08f, 0.14f, kDoor);
}

}  // namespace

void WizardTower(const MeshBuilder& pen) {
  pen.Paint(kWall).ShadedFrom(kWallFoot).Faceted().Lathe(
      {{0.8f, 0}, {0.78f, 0.06f}, {0.66f, 0.06f}, {0.64f, 0.12f}, {0, 0.12f}}, 12);
  pen.Paint(kWall).ShadedFrom(kWallFoot).Lathe(
      {{0.46f, 0.1f}, {0.38f, 0.5f}, {0.33f, 0.95f}, {0.41f, 1.02f}, {0.41f, kHeight}}, 14);
  Hat(pen.At(0, kHeight, 0));
  // The first annex is 0.5 tall and the second 0.64, so the two halves are not quite alike.
  float annex_height = 0.5f;
  for (const MeshBuilder& half : pen.Around(2)) {
    Annex(half.At(0, 0.06f, 0.52f), annex_height);
    annex_height += 0.14f;
    // The extra quarter turn puts the doors on x, clear of the annexes on z. The wall leans in by
    // about 11 degrees here, and the door by 10.
    Opening(half.Paint(kDoor).Turned(0, 90, 0).At(0, 0.12f, 0.45f).Turned(-10, 0, 0), 0.24f, 0.36f, kGold);
  }
  for (const MeshBuilder& side : pen.Turned(0, 45, 0).Around(4))
    Opening(side.Paint(kLamplight, 0, 1).At(0, 0.6f, 0.355f).Turned(-6, 0, 0), 0.12f, 0.18f, kDoor);
}

}  // namespace kestrune::board
