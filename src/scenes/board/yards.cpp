/*
 * Builds one yard's floor and props into the caller's MeshBuilder and keeps no state of its own.
 * Paving, kerb and props are measured out for Red's yard, and InQuarter carries them to the
 * quarter of the colour asked for. CornerRadius and kHalfSide describe one rounded square: Within
 * pulls paving stones back inside it, and Border walks its edge for the bed and the kerb, so the
 * three fit together. What differs between colours comes from two tables, kPavings and kProps.
 */
#include "scenes/board/yards.h"

#include "scenes/board/nature.h"
#include "scenes/board/shapes.h"
#include "scenes/palette.h"

namespace kestrune::board {
namespace {

constexpr Rgba kIron = Hex(0x5A5470), kStraw = Hex(0xF5D67A), kFlame = Hex(0xFF8A1E), kPotion = Hex(0xFF6FE0);

// Red's yard, about its own middle.
constexpr Vec3 kMiddle{3.14f, kYardTop, -3.14f};
constexpr float kHalfSide = 1.69f;

// The pattern of one floor. The stagger also decides the shading: staggered floors get scattered
// shades, while those with 0 become a chequerboard.
struct Paving {
  int columns, rows;
  float stagger;  // How far every other row is shifted, in stones.
  Rgba pale, deep;
};

// Paler than the team's paint, so that its tokens and its roofs stand out.
constexpr PerColour<Paving> kPavings{{{
    {3, 11, 0.5f, Hex(0xFFB5A0), Hex(0xFA9380)},
    {5, 7, 0.5f, Hex(0xA8EBB0), Hex(0x74D496)},
    {8, 8, 0, Hex(0xFFF0A8), Hex(0xFFDF70)},
    {6, 6, 0, Hex(0xA5DAFF), Hex(0x84C2FF)},
}}};

// The outer corner sweeps round the home.
float CornerRadius(Vec2 side) { return side.x > 0 && side.y < 0 ? 1.06f : 0.26f; }

// The nearest point of the yard.
Vec2 Within(Vec2 point) {
  // The signs of the point choose its corner, so the big radius of 1.06 counts only in the
  // quadrant where x > 0 and y < 0.
  const float radius = CornerRadius(point);
  point = glm::clamp(point, -kHalfSide, kHalfSide);
  // The core is the square on which the corner circles are centred. With radius 0.26 the point
  // (1.69, 1.69) has its core at (1.43, 1.43), 0.37 away, so it is pulled in to about (1.61,
  // 1.61). Beside a straight edge the distance is no more than the radius and the point stays.
  const Vec2 core = glm::clamp(point, radius - kHalfSide, kHalfSide - radius);
  return glm::distance(point, core) > radius ? core + glm::normalize(point - core) * radius : point;
}

// Goes round the corners in order of bearing, six points to each, 24 in all. The straight sides
// are simply the gaps between one corner's last point and the next one's first. The first point is
// not repeated at the end.
Outline Border() {
  Outline border;
  for (const float quarter : {0, 90, 180, 270}) {
    const Vec2 corner = glm::sign(Bearing(quarter + 45));
    const float radius = CornerRadius(corner);
    for (const float turn : {0, 12, 34, 56, 78, 90})
      border.push_back(corner * (kHalfSide - radius) + Bearing(quarter + turn) * radius);
  }
  return border;
}

void Pave(const MeshBuilder& pen, const Paving& paving) {
  // Taken off every side of a stone, so neighbours stand 0.022 apart.
  constexpr float kJoint = 0.011f;
  const Vec2 size = 2 * kHalfSide / Vec2(paving.columns, paving.rows);
  for (int row = 0; row < paving.rows; ++row) {
    const float shift = paving.stagger * (row % 2);
    // A shifted row needs one more stone to reach the far edge. With 3 columns and a shift of 0.5,
    // the stones start at -0.5, 0.5, 1.5 and 2.5, and Within cuts the first and the last in half.
    for (int column = 0; column - shift < paving.columns; ++column) {
      const Vec2 low = Vec2(column - shift, row) * size - kHalfSide + kJoint, high = low + size - 2 * kJoint;
      const float shade = paving.stagger > 0 ? Scatter(row * 7 + column) : (row + column) % 2;
      Inlay(pen.Paint(Lerp(paving.pale, paving.deep, shade)),
            {Within(low), Within({high.x, low.y}), Within(high), Within({low.x, high.y})});
    }
  }
}

void Pad(const MeshBuilder& pen, const TeamPaint& paint) {
  constexpr int kSegments = 18;
  pen.Paint(kCream).Disc(0.29f, kSegments);
  // The rim's inner edge, 0.27, runs beneath the disc of 0.29 and 0.002 lower, so no gap shows and
  // the two never share a plane.
  pen.Paint(paint.main)
      .ShadedFrom(paint.dark)
      .Lathe({{0.39f, kYardTop - kBoardTop}, {0.36f, -0.002f}, {0.27f, -0.002f}}, kSegments);
}

void Barrel(const MeshBuilder& pen) {
  pen.Paint(kWood).ShadedFrom(kDarkWood).Lathe({{0.12f, 0}, {0.155f, 0.16f}, {0.12f, 0.32f}, {0, 0.3f}}, 9);
  // At both heights the staves are narrower than 0.15, so the hoops stand clear of the wood.
  for (const float height : {0.06f, 0.22f}) pen.Paint(kIron).At(0, height, 0).Lathe({{0.15f, 0}, {0.15f, 0.035f}}, 9);
}

void Brazier(const MeshBuilder& pen) {
  pen.Paint(kIron).Lathe({{0.1f, 0}, {0.05f, 0.08f}, {0.05f, 0.16f}, {0.15f, 0.26f}, {0, 0.24f}}, 7);
  pen.Paint(kLamplight, 0, 1).ShadedFrom(kFlame).Lathe({{0.07f, 0.24f}, {0.1f, 0.31f}, {0.04f, 0.41f}, {0, 0.5f}}, 6);
}

// The rings are whole discs, each smaller and 0.003 higher than the last, so that they cover one
// another without flickering.
void Target(const MeshBuilder& pen) {
  const MeshBuilder face = pen.At(0, 0.22f, 0).Turned(48, 0, 0);
  pen.Paint(kDarkWood).Cone(0.1f, 0.03f, 0.22f, 4);
  face.Paint(kStraw).Cylinder(0.21f, 0.06f, 10);
  face.Paint(kTeamPaint[Colour::kRed].main).At(0, 0.063f, 0).Disc(0.16f, 10);
  face.Paint(kCream).At(0, 0.066f, 0).Disc(0.11f, 10);
  face.Paint(kTeamPaint[Colour::kRed].main).At(0, 0.069f, 0).Disc(0.055f, 8);
}

void Cauldron(const MeshBuilder& pen) {
  pen.Paint(kIron).ShadedFrom(kInk).Lathe({{0.1f, 0}, {0.19f, 0.1f}, {0.16f, 0.22f}, {0.19f, 0.26f}, {0.14f, 0.26f}},
                                          9);
  // Just below the rim at 0.26, whose lip comes in to 0.14 and so hides the edge of this wider
  // disc.
  pen.Paint(kPotion, 0, 1).At(0, 0.25f, 0).Disc(0.15f, 9);
}

void Standard(const MeshBuilder& pen) {
  pen.Paint(kCream).Cone(0.1f, 0.06f, 0.1f, 6);
  Pennant(pen.Turned(0, 180, 0), 0.7f, kTeamPaint[Colour::kRed].main);
}

// Each yard has room for a tall prop beside its home and a low one further along, on each of its two outer sides.
struct Props {
  using Prop = void (*)(const MeshBuilder&);
  Prop tall, low;
};

// In the order of Colour. A prop is given only a builder and cannot tell whose yard it is in, so
// it brings its own paint.
constexpr PerColour<Props> kProps{{{{Brazier, Barrel}, {Palm, Fern}, {Standard, Target}, {Crystals, Cauldron}}}};

}  // namespace

void YardFloor(const MeshBuilder& pen, Colour colour) {
  const TeamPaint& paint = kTeamPaint[colour];
  // The pads are placed straight from the caller's pen, since BasePosition already knows the
  // colour. Going through InQuarter as well would turn them twice.
  for (int token = 0; token < kTokensPerColour; ++token) Pad(pen.At(BasePosition(colour, token)), paint);

  const MeshBuilder floor = InQuarter(pen, colour).At(kMiddle);
  Pave(floor, kPavings[colour]);
  const Outline border = Border();
  // The bed lies 0.004 under the stones and is seen only through their joints.
  Inlay(floor.Paint(Lerp(kPavings[colour].deep, paint.main, 0.6f)).At(0, -0.004f, 0), border);
  std::vector<MeshBuilder::TubePoint> kerb;
  // Sunk by 0.04 with a radius of 0.105, the kerb rises at most 0.065 above the paving and covers
  // the cut ends of the stones.
  for (const Vec2 point : border) kerb.push_back({{point.x, -0.04f, point.y}, 0.105f});
  // Closes the ring, as Border leaves it open.
  kerb.push_back(kerb.front());
  floor.Paint(paint.main).ShadedFrom(paint.dark).Tube(kerb, 5);
}

void YardProps(const MeshBuilder& pen, Colour colour) {
  // Mirrored in the yard's diagonal.
  for (const MeshBuilder& half : InQuarter(pen, colour).At(0, kYardTop, 0).Turned(0, -45, 0).BothSides()) {
    // Undoes the turn of -45 once the mirroring is done, so that positions can be given in plain
    // board axes. A prop at (2.55, -4.5) gets its twin at (4.5, -2.55). These are measured from
    // the board's middle, not from kMiddle.
    const MeshBuilder side = half.Turned(0, 45, 0);
    kProps[colour].tall(side.At(2.55f, 0, -4.5f));
    kProps[colour].low(side.At(1.9f, 0, -4.42f));
  }
}

}  // namespace kestrune::board
