/*
 * Builds a longhouse in the red team's paint from a footing, a five-sided prism for walls and
 * gables, and a ridge beam. Longhouse draws those once about the pen, then has Side and Gable
 * dress one half, and a half turn repeats it. The parts take their places from the shared size
 * constants, but the roof's angle is a plain number that has to be kept in step with them.
 */
#include "scenes/board/homes.h"
#include "scenes/board/shapes.h"
#include "scenes/palette.h"

namespace kestrune::board {
namespace {

constexpr TeamPaint kPaint = kTeamPaint[Colour::kRed];
constexpr Rgba kBone = Hex(0xFFE6B0), kPaleWood = Hex(0xF0B468), kDoor = Hex(0x55281C), kFooting = Hex(0xB8B0C8);
constexpr float kHalfWidth = 0.5f, kHalfLength = 0.6f, kEaves = 0.58f, kRidge = 1.16f;

// Faces z.
void Shield(const MeshBuilder& pen, Rgba face, Rgba boss) {
  // Lathe builds along y, so this quarter turn points the shield along z. The boss starts at 0.04,
  // just under the face (about 0.041 at radius 0.05), so no gap shows behind it.
  const MeshBuilder shield = pen.Turned(90, 0, 0);
  shield.Paint(face).Lathe({{0.125f, 0}, {0.12f, 0.035f}, {0, 0.045f}}, 10);
  shield.Paint(boss, 0.6f).Lathe({{0.05f, 0.04f}, {0, 0.08f}}, 6);
}

// The long side that faces x, with its half of the roof.
void Side(const MeshBuilder& pen) {
  constexpr int kLogs = 4, kCourses = 4;
  // The logs are 0.14 thick and 0.125 apart, so they overlap without chinks. Each pokes 0.06 past
  // both gables.
  for (int log = 0; log < kLogs; ++log) {
    pen.Paint(log % 2 ? kWood : kPaleWood)
        .At(kHalfWidth - 0.02f, 0.16f + 0.125f * log, -kHalfLength - 0.06f)
        .Turned(90, 0, 0)
        .Cylinder(0.07f, 2 * kHalfLength + 0.12f, 6);
  }
  for (const int place : {-1, 0, 1}) {
    Shield(pen.At(kHalfWidth + 0.06f, 0.25f, 0.36f * place).Turned(0, 90, 0), place ? kCream : kPaint.main,
           place ? kPaint.main : kGold);
  }
  // The slope falls 0.58 over 0.5, which is about 49 degrees. A change to kEaves, kRidge or
  // kHalfWidth needs a new angle here.
  const MeshBuilder slope = pen.At(0, kRidge + 0.04f, 0).Turned(0, 0, -49);
  // Boards 0.25 wide lie 0.185 apart, and the 14 degree tilt lifts each lower edge over the board
  // below.
  for (int course = 0; course < kCourses; ++course) {
    slope.Paint(Lerp(kPaint.main, kPaint.dark, course % 2 ? 0.35f : 0), 0.2f)
        .ShadedFrom(kPaint.dark)
        .At(0.11f + 0.185f * course, 0, 0)
        .Turned(0, 0, 14)
        .Box({0.25f, 0.075f, 2 * kHalfLength + 0.1f}, 0.02f);
  }
}

// The end that faces z, under crossed beams that curl up like horns.
void Gable(const MeshBuilder& pen) {
  const MeshBuilder wall = pen.At(0, 0, kHalfLength);
  Opening(wall.Paint(kDoor).At(0, 0.1f, 0), 0.3f, 0.44f, kBone);
  Opening(wall.Paint(kLamplight, 0, 1).At(0, 0.7f, 0), 0.15f, 0.17f, kDarkWood);
  wall.Paint(kFooting).At(0, 0.03f, 0.08f).Box({0.42f, 0.1f, 0.2f}, 0.02f);
  for (const MeshBuilder& half : wall.BothSides()) {
    half.Paint(kDarkWood).At(0.29f, 0.45f, 0).Box({0.04f, 0.75f, 0.03f});
    // The beam runs from beyond the eaves to past x = 0, so it and its mirror image cross above
    // the ridge.
    half.Paint(kBone)
        .At(0, 0, 0.08f)
        .Tube({{{0.64f, 0.5f, 0}, 0},
               {{0.61f, 0.54f, 0}, 0.058f},
               {{0, kRidge + 0.07f, 0}, 0.055f},
               {{-0.15f, kRidge + 0.2f, 0}, 0.058f},
               {{-0.19f, kRidge + 0.3f, 0}, 0.05f},
               {{-0.11f, kRidge + 0.41f, 0}, 0}},
              6);
  }
}

}  // namespace

void Longhouse(const MeshBuilder& pen) {
  pen.Paint(kFooting).At(0, 0.04f, 0).Box({2 * kHalfWidth + 0.2f, 0.14f, 2 * kHalfLength + 0.14f}, 0.03f);
  pen.Paint(kPaleWood).ShadedFrom(kWood).Extrude(
      {{-kHalfWidth, 0}, {kHalfWidth, 0}, {kHalfWidth, kEaves}, {0, kRidge}, {-kHalfWidth, kEaves}}, 2 * kHalfLength);
  pen.Paint(kDarkWood).At(0, kRidge + 0.06f, 0).Box({0.11f, 0.1f, 2 * kHalfLength + 0.1f}, 0.03f);
  for (const MeshBuilder& half : pen.Around(2)) {
    Side(half);
    Gable(half);
  }
}

}  // namespace kestrune::board
