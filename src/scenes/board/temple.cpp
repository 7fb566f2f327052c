/*
 * Builds a stepped pyramid with a shrine on top, trimmed in the green team's paint. Temple stacks
 * the tiers and the shrine about the pen, then repeats one stair and one doorway on the four
 * sides, and lastly puts moss on three corners. HalfWidth and kTierHeight fix where a tier ends,
 * and the stairs and moss use them or kTerrace to meet the stone.
 */
#include <numbers>

#include "scenes/board/homes.h"
#include "scenes/board/shapes.h"
#include "scenes/palette.h"

namespace kestrune::board {
namespace {

constexpr TeamPaint kPaint = kTeamPaint[Colour::kGreen];
constexpr Rgba kStone = Hex(0xFAE6B4), kDarkStone = Hex(0xB08A5C), kStair = Hex(0xFFFBE8), kGloom = Hex(0x14402C);
constexpr Rgba kJade = Hex(0x7DFFC0), kJadeStone = Hex(0x14A070);
constexpr int kTiers = 3;
constexpr float kTierHeight = 0.27f, kTerrace = kTiers * kTierHeight;

// Gives 0.68, 0.53 and 0.38 for the three tiers.
constexpr float HalfWidth(int tier) { return 0.68f - 0.15f * tier; }

// A square block that narrows from one half-width to another.
void Block(const MeshBuilder& pen, float bottom, float top, float height) {
  // A four-sided cone is measured to its corners, which lie the square root of 2 further out than
  // its sides: a half-width of 0.68 needs a radius of about 0.96.
  constexpr float kToCorner = std::numbers::sqrt2_v<float>;
  pen.Faceted().Cone(bottom * kToCorner, top * kToCorner, height, 4);
}

void Stairs(const MeshBuilder& pen) {
  constexpr int kSteps = 7;
  constexpr float kFoot = 0.86f, kHead = 0.36f;
  for (int step = 0; step < kSteps; ++step) {
    // The front edge steps in from 0.86 to about 0.43. It stops short of kHead because step /
    // kSteps never reaches 1. The cast is needed, as whole-number division would give 0 for every
    // step.
    const float reach = Lerp(kFoot, kHead, static_cast<float>(step) / kSteps), rise = kTerrace / kSteps;
    // The box is 0.3 deep and set back by half of that, so its front is at `reach` and its back is
    // buried in the tiers.
    pen.Paint(kStair).ShadedFrom(kWood).At(0, rise * (step + 0.5f), reach - 0.15f).Box({0.28f, rise, 0.3f});
  }
  for (const MeshBuilder& side : pen.BothSides()) {
    side.Paint(kJadeStone, 0.4f)
        .At(0.16f, 0, 0)
        .Turned(0, -90, 0)
        .Extrude({{0.3f, 0},
                  {kFoot + 0.03f, 0},
                  {kFoot + 0.03f, 0.11f},
                  {kHead + 0.03f, kTerrace + 0.04f},
                  {0.3f, kTerrace + 0.04f}},
                 0.05f);
  }
}

void Moss(const MeshBuilder& pen, int tier) {
  const float corner = HalfWidth(tier) - 0.1f;
  const MeshBuilder moss = pen.Paint(kLeaf).ShadedFrom(kDarkLeaf).At(corner, kTierHeight * (tier + 1), corner);
  moss.Ellipsoid({0.15f, 0.07f, 0.15f}, 6);
  moss.At(-0.07f, -0.07f, 0.08f).Ellipsoid({0.07f, 0.13f, 0.05f}, 5);
}

}  // namespace

void Temple(const MeshBuilder& pen) {
  for (int tier = 0; tier < kTiers; ++tier) {
    const MeshBuilder level = pen.At(0, kTierHeight * tier, 0);
    const float half = HalfWidth(tier);
    Block(level.Paint(kStone).ShadedFrom(kDarkStone), half, half - 0.05f, kTierHeight - 0.05f);
    // The slab overhangs the narrowed top of the block by 0.03. It starts 0.01 inside the block
    // and ends exactly at the next tier's foot.
    Block(level.Paint(kStone).At(0, kTierHeight - 0.06f, 0), half - 0.02f, half - 0.02f, 0.06f);
  }
  const MeshBuilder shrine = pen.At(0, kTerrace, 0);
  Block(shrine.Paint(kStone).ShadedFrom(kDarkStone), 0.25f, 0.25f, 0.42f);
  Block(shrine.Paint(kGold, 0.4f).At(0, 0.4f, 0), 0.32f, 0.33f, 0.04f);
  Block(shrine.Paint(kPaint.main, 0.3f).ShadedFrom(kPaint.dark).At(0, 0.44f, 0), 0.33f, 0.16f, 0.22f);
  shrine.Paint(kJade, 1, 0.5f).Faceted().At(0, 0.66f, 0).Lathe({{0.02f, 0}, {0.14f, 0.19f}, {0, 0.42f}}, 6);

  for (const MeshBuilder& side : pen.Around(4)) {
    Stairs(side);
    // The shrine's wall is at 0.25, so a pen at 0.24 sinks the back of the frame and leaves its
    // front 0.02 proud.
    Opening(side.Paint(kGloom).At(0, kTerrace, 0.24f), 0.19f, 0.29f, kPaint.main);
  }
  Moss(pen, 0);
  // The turns choose the corner, so no two clumps share one.
  Moss(pen.Turned(0, 90, 0), 1);
  Moss(pen.Turned(0, 180, 0), 0);
}

}  // namespace kestrune::board
