/*
 * Lays the walking squares, the four coloured columns, the middle plaza and the dark bed under
 * them. Ring and Column take positions from the board's layout, while Plaza and Bed are set from
 * kTurfTop. Flat marks are kept apart by small steps in height and not by the order of calls, and
 * each piece is added from its top layer down.
 */
#include "scenes/board/track.h"

#include "scenes/board/shapes.h"
#include "scenes/palette.h"

namespace kestrune::board {
namespace {

constexpr Rgba kPaleTile = Hex(0xFAF3E3), kSandyTile = Hex(0xEEE2C6), kTileFoot = Hex(0xA8896E);
constexpr Rgba kBed = Hex(0x6B5578);
constexpr Rgba kPowerTile = Hex(0xA468FF), kPowerWell = Hex(0x5626B8);
constexpr Rgba kPlaza = Hex(0x45349A), kMarble = Hex(0xF1ECFF), kDarkMarble = Hex(0xA79AD6), kRune = Hex(0x8FF3FF);

// Between one coat of paint and the next.
constexpr float kCoat = 0.003f;
// The 0.035 left over is the joint through which the bed shows between neighbouring tiles.
constexpr float kTileSide = kTile - 0.035f;

// The pen is at the middle of the top.
void Tile(const MeshBuilder& pen, Rgba top, Rgba foot) {
  constexpr float kHeight = 0.16f;
  pen.Paint(top).ShadedFrom(foot).At(0, -kHeight / 2, 0).Box({kTileSide, kHeight, kTileSide}, 0.05f);
}

// Lifts the outline by whole coats, so coat 3 is 0.009 above the tile. Overlapping marks need
// different coats, and coat 0 would lie in the tile's own face and flicker.
void Mark(const MeshBuilder& pen, int coat, Outline outline) { Inlay(pen.At(0, kCoat * coat, 0), std::move(outline)); }

void StartTile(const MeshBuilder& pen, const TeamPaint& paint) {
  const MeshBuilder star = pen.Turned(0, -45, 0);
  // The white star is smaller and has a narrower waist than the dark one beneath, which leaves a
  // dark border all round.
  Mark(star.Paint(kWhite, 0, 0.3f), 2, Star(0.29f));
  Mark(star.Paint(paint.dark), 1, Star(0.37f, 5, 0.52f));
  Tile(pen, paint.main, paint.dark);
}

void PowerTile(const MeshBuilder& pen) {
  Mark(pen.Paint(kGold, 0, 1).Turned(0, -45, 0), 3,
       {{0.13f, 0.34f}, {-0.2f, -0.06f}, {-0.03f, -0.06f}, {-0.13f, -0.34f}, {0.2f, 0.08f}, {0.03f, 0.08f}});
  pen.Paint(kPowerWell, 0, 0.5f).At(0, 2 * kCoat, 0).Disc(0.31f, 18);
  pen.Paint(kRune, 0, 1).At(0, kCoat, 0).Disc(0.345f, 18);
  Tile(pen, kPowerTile, kPowerWell);
}

void Ring(const MeshBuilder& pen) {
  for (int square = 0; square < kRingSquares; ++square) {
    const MeshBuilder tile = pen.At(ReturnposUsingCount(square));
    // Safe squares are tested first, so one that were also a power tile would get the star. The
    // division gives the first kSquaresPerArm squares kColours[0], so the order of kColours must
    // follow the ring.
    if (IsSafeSquare(square)) {
      StartTile(tile, kTeamPaint[kColours[square / kSquaresPerArm]]);
    } else if (IsPowerTile(square)) {
      PowerTile(tile);
    } else {
      Tile(tile, square % 2 ? kPaleTile : kSandyTile, kTileFoot);
    }
  }
}

Outline Crown() {
  return {{-0.2f, -0.18f}, {0.2f, -0.18f},  {0.27f, 0.16f}, {0.11f, 0.02f},
          {0, 0.24f},      {-0.11f, 0.02f}, {-0.27f, 0.16f}};
}

void Column(const MeshBuilder& pen, Colour colour) {
  const TeamPaint& paint = kTeamPaint[colour];
  // The pen moves to the square before it turns, so the turn changes only the way a mark faces.
  // The last -90 degrees point an outline's y at the middle of the board: along -x in Red's
  // quarter.
  const auto facing_in = [&](int count) {
    return InQuarter(pen.At(PositionOfCount(colour, count)), colour).Turned(0, -90, 0);
  };
  // This square gets only its arrow here, because its tile comes from Ring.
  Mark(facing_in(kLastRingCount).Paint(Lerp(paint.main, paint.dark, 0.3f)), 1,
       {{0, 0.31f}, {-0.28f, 0}, {-0.12f, 0}, {-0.12f, -0.27f}, {0.12f, -0.27f}, {0.12f, 0}, {0.28f, 0}});
  for (int count = kFirstColumnCount; count <= kHomeCount; ++count) {
    const MeshBuilder tile = facing_in(count);
    if (count == kHomeCount) {
      Mark(tile.Paint(kCream, 0, 0.3f), 1, Crown());
    } else {
      Mark(tile.Paint(paint.light), 1,
           {{0, 0.17f}, {-0.22f, -0.03f}, {-0.22f, -0.17f}, {0, 0.02f}, {0.22f, -0.17f}, {0.22f, -0.03f}});
    }
    Tile(tile, paint.main, paint.dark);
  }
}

void Plaza(const MeshBuilder& pen) {
  constexpr float kRadius = 1.27f;
  const MeshBuilder floor = pen.At(0, kTurfTop + 0.05f, 0);
  // The glowing disc fills the hole of the gold torus at the top of the pedestal, 0.01 above the
  // torus's middle.
  floor.Paint(kRune, 0, 1).At(0, 0.36f, 0).Disc(0.23f, 12);
  floor.Paint(kGold).At(0, 0.35f, 0).Torus(0.27f, 0.045f, 12);
  floor.Paint(kMarble)
      .ShadedFrom(kDarkMarble)
      .Faceted()
      .Lathe({{0.45f, 0}, {0.43f, 0.14f}, {0.3f, 0.16f}, {0.22f, 0.24f}, {0.29f, 0.34f}}, 8);
  for (const MeshBuilder& corner : floor.Turned(0, 45, 0).Around(4)) {
    Mark(corner.Paint(kRune, 0, 1).At(0.93f, 0, 0), 1, Star(0.19f, 4, 0.36f));
    std::vector<MeshBuilder::TubePoint> rim;
    // Each arc spans 64 of its quarter's 90 degrees. The 26 left over, about 0.58 along the edge,
    // are the gaps where the columns come in.
    for (const float turn : {-32, -16, 0, 16, 32})
      rim.push_back({Vec3(Bearing(turn).x, 0, Bearing(turn).y) * kRadius, 0.055f});
    corner.Paint(kGold).Tube(rim, 6);
  }
  floor.Paint(kPlaza).Disc(kRadius);
}

// The dark stone that shows in the joints between the tiles.
void Bed(const MeshBuilder& pen) {
  const MeshBuilder bed = pen.Paint(kBed).At(0, kTurfTop, 0);
  for (const MeshBuilder& arm : bed.Around(4))
    arm.At(3.5f * kTile + 0.02f, 0, 0).Box({4 * kTile + 0.08f, 0.06f, 3 * kTile + 0.24f});
  // The marble lies 0.02 above the turf, under the arms' tops at 0.03 and the plaza's floor at
  // 0.05, so it shows only in the corners between the arms.
  Inlay(bed.Paint(kDarkMarble).At(0, 0.02f, 0), RoundedSquare(3.8f * kTile, 0.1f));
}

}  // namespace

void Track(const MeshBuilder& pen) {
  Ring(pen);
  for (const Colour colour : kColours) Column(pen, colour);
  Plaza(pen);
  Bed(pen);
}

}  // namespace kestrune::board
