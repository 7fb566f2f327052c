/*
 * Models the yellow home as a square block with a round keep in its middle, a turret on each
 * corner and the same front on all four sides. Castle draws the single parts first, then goes
 * round the sides, so the front and the corner are described once.
 */
#include "scenes/board/homes.h"
#include "scenes/board/shapes.h"
#include "scenes/palette.h"

namespace kestrune::board {
namespace {

constexpr TeamPaint kPaint = kTeamPaint[Colour::kYellow];
constexpr Rgba kWall = Hex(0xFFFBF2), kWallFoot = Hex(0xD0C8E4), kRoofEdge = Hex(0xFFA800);
constexpr float kHalfSide = 0.47f, kWallHeight = 0.56f;

void Turret(const MeshBuilder& pen, float radius, float height) {
  pen.Paint(kWall).ShadedFrom(kWallFoot).Lathe({{radius * 1.15f, 0},
                                                {radius, 0.14f},
                                                {radius, height - 0.12f},
                                                {radius * 1.15f, height - 0.07f},
                                                {radius * 1.15f, height}},
                                               10);
  pen.Paint(kPaint.main, 0.5f, 0.25f)
      .ShadedFrom(kRoofEdge)
      .At(0, height, 0)
      .Scaled(radius)
      .Lathe({{1.1f, 0}, {1.4f, 0}, {0.7f, 1}, {0, 2.5f}}, 10);
}

// The one that faces z.
void CurtainWall(const MeshBuilder& pen) {
  // The block's outer face: its box is 2 * 0.47 + 0.08 = 1.02 wide, so half is 0.51. Change the
  // two together.
  const MeshBuilder wall = pen.At(0, 0, kHalfSide + 0.04f);
  for (const int place : {-1, 0, 1})
    wall.Paint(kWall).At(0.18f * place, kWallHeight + 0.04f, -0.04f).Box({0.11f, 0.12f, 0.09f});
  Opening(wall.Paint(kWood).ShadedFrom(kDarkWood), 0.28f, 0.38f, kPaint.dark);
  wall.Paint(kInk).At(0, 0.185f, 0.03f).Box({0.014f, 0.37f, 0.02f});
}

}  // namespace

void Castle(const MeshBuilder& pen) {
  constexpr float kKeepRadius = 0.26f, kKeepHeight = 1.17f, kTurretRadius = 0.18f;
  pen.Paint(kWall)
      .ShadedFrom(kWallFoot)
      .At(0, kWallHeight / 2, 0)
      .Box({2 * kHalfSide + 0.08f, kWallHeight, 2 * kHalfSide + 0.08f});
  // Its top lies 0.005 above the block's, so the two faces do not flicker through each other.
  pen.Paint(kWallFoot).At(0, kWallHeight, 0).Box({2 * kHalfSide - 0.1f, 0.01f, 2 * kHalfSide - 0.1f});
  Turret(pen, kKeepRadius, kKeepHeight);
  // At 1.75, just under the roof's tip at 1.82, so the foot is hidden in the roof.
  Pennant(pen.At(0, kKeepHeight + 0.58f, 0).Turned(0, 20, 0), 0.33f, kTeamPaint[Colour::kRed].main);
  for (const MeshBuilder& side : pen.Around(4)) {
    CurtainWall(side);
    const MeshBuilder corner = side.At(kHalfSide, 0, kHalfSide);
    Turret(corner, kTurretRadius, 0.78f);
    // Turned first, so the shift runs along the diagonal, out from the corner. It stops 0.025
    // short of the radius to sink the flat opening into the round wall.
    Opening(corner.Paint(kInk).Turned(0, 45, 0).At(0, 0.36f, kTurretRadius - 0.025f), 0.08f, 0.18f, kWallFoot);
    Opening(side.Paint(kLamplight, 0, 1).At(0, 0.82f, kKeepRadius - 0.025f), 0.1f, 0.19f, kInk);
  }
}

}  // namespace kestrune::board
