/*
 * Models plants and stones from a few simple solids, each relative to the pen it is given. Fronds
 * serves both the palm and the fern, and the rest stand alone. Several shapes start a little below
 * the ground or inside their neighbour, which hides the seams.
 */
#include "scenes/board/nature.h"

#include "scenes/board/shapes.h"

namespace kestrune::board {
namespace {

constexpr Rgba kPineNeedles = Hex(0x35B865), kDarkPineNeedles = Hex(0x14704A);
constexpr Rgba kStone = Hex(0xD5D0E6), kDarkStone = Hex(0x8C84B0);
constexpr Rgba kCrystal = Hex(0xB8FBFF), kDarkCrystal = Hex(0x2FC4F5);
constexpr Rgba kRock = Hex(0xFFC890), kDarkRock = Hex(0xCC8C6C), kDeepRock = Hex(0x6A4A9C);

// The pen is stretched 2.6 times across, which flattens a round tube into a broad blade. A larger
// `rise` tips the fronds further up: 5 degrees for a palm, 38 for a fern.
void Fronds(const MeshBuilder& pen, int count, float rise) {
  for (const MeshBuilder& frond : pen.Paint(kLeaf).ShadedFrom(kDarkLeaf).Around(count)) {
    frond.Turned(-rise, 0, 0)
        .Scaled(2.6f, 1, 1)
        .Tube({{{0, 0, 0}, 0.008f}, {{0, 0.07f, 0.13f}, 0.03f}, {{0, 0.05f, 0.26f}, 0.026f}, {{0, -0.07f, 0.38f}, 0}},
              4);
  }
}

}  // namespace

void Bush(const MeshBuilder& pen) {
  const MeshBuilder leaves = pen.Paint(kLeaf).ShadedFrom(kDarkPineNeedles);
  leaves.At(0, 0.11f, 0).Sphere(0.19f, 9);
  leaves.At(0.03f, 0.06f, 0.2f).Sphere(0.14f, 6);
  leaves.At(0.05f, 0.05f, -0.19f).Sphere(0.12f, 6);
}

void Flower(const MeshBuilder& pen, Rgba petals) {
  // The heart lies 0.005 above the petals, or the two flat shapes would fight for the same depth.
  pen.Paint(kGold).At(0, 0.035f, 0).Disc(0.028f, 5);
  Inlay(pen.Paint(petals).At(0, 0.03f, 0), Star(0.1f, 5, 0.62f));
}

void Pine(const MeshBuilder& pen) {
  pen.Paint(kDarkWood).Lathe({{0.06f, 0}, {0.05f, 0.16f}}, 5);
  const MeshBuilder needles = pen.Paint(kPineNeedles).ShadedFrom(kDarkPineNeedles).Faceted();
  // Cones 0.3 tall stand 0.17 apart, so each sinks into the next. A turn of 25 degrees is about
  // half of a seven-sided cone's 51, which staggers the edges from tier to tier.
  for (const float tier : {0, 1, 2})
    needles.At(0, 0.13f + tier * 0.17f, 0).Turned(0, tier * 25, 0).Cone(0.27f - tier * 0.06f, 0, 0.3f, 7);
}

void Palm(const MeshBuilder& pen) {
  constexpr Vec3 kCrown{0.14f, 0.72f, 0};
  pen.Paint(kWood).ShadedFrom(kDarkWood).Tube({{Vec3(0), 0.065f}, {{0.02f, 0.36f, 0}, 0.045f}, {kCrown, 0.035f}}, 5);
  Fronds(pen.At(kCrown).Scaled(0.9f), 6, 5);
}

void Fern(const MeshBuilder& pen) { Fronds(pen.Scaled(0.75f), 5, 38); }

void Boulder(const MeshBuilder& pen) {
  pen.Paint(kStone)
      .ShadedFrom(kDarkStone)
      .Faceted()
      .At(0, 0.04f, 0)
      .Turned(12, 0, 9)
      .Ellipsoid({0.2f, 0.15f, 0.16f}, 6);
}

void Crystals(const MeshBuilder& pen) {
  const MeshBuilder gems = pen.Paint(kCrystal, 1, 0.45f).ShadedFrom(kDarkCrystal);
  Gem(gems, 0.11f, 0.5f);
  // Leaning 30 degrees lifts the inner edge of the foot by about 0.019, so the gem is sunk by 0.02
  // to keep that edge in the ground.
  for (const MeshBuilder& side : gems.Around(3)) Gem(side.At(0.09f, -0.02f, 0).Turned(0, 0, -30), 0.07f, 0.28f);
}

// The profile is one unit wide and deep, and the pen's scale sizes it. With radius 2 and depth 3
// the tip hangs 3 below the pen and the widest ring is 0.9 down. A `shade` of 0 gives the light
// rock and 1 the dark.
void Crag(const MeshBuilder& pen, float radius, float depth, float shade) {
  pen.Paint(Lerp(kRock, kDarkRock, shade))
      .ShadedFrom(kDeepRock)
      .Faceted()
      .Scaled(radius, depth, radius)
      .Lathe({{0, -1}, {0.72f, -0.72f}, {1, -0.3f}, {0.86f, 0}}, 5);
}

}  // namespace kestrune::board
