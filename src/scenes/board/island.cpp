/*
 * Shapes the island's turf, hanging grass, rock, plants and waterfalls, and the small islets.
 * Shore gives the outline, and the turf, fringe, outer crags, flowers and waterfalls are all
 * placed by it, so they follow a change to it. Bushes and boulders have fixed coordinates and do
 * not. The island's functions lift the pen to kTurfTop themselves; Islet stays at the height of
 * the pen it is given.
 */
#include "scenes/board/island.h"

#include <array>
#include <cmath>

#include "scenes/board/nature.h"
#include "scenes/board/shapes.h"

namespace kestrune::board {
namespace {

constexpr Rgba kGrass = Hex(0x7FD348), kPaleGrass = Hex(0x95E055), kGrassLip = Hex(0x55B83A),
               kGrassFringe = Hex(0x3A9E38);
constexpr std::array kPetals{kWhite, Hex(0xFF9AD0), Hex(0xFFF08A)};

// The edge of the turf on a bearing, `inset` towards the middle: a rounded square that swells along its sides.
Vec3 Shore(float degrees, float inset = 0) {
  constexpr float kHalfSide = 5.55f, kSquareness = 4.1f, kWobble = 0.06f;
  const Vec2 bearing = Bearing(degrees), powers = glm::pow(glm::abs(bearing), Vec2(kSquareness));
  // Before the wobble, the reach is 5.55 along an axis, where the powers add up to 1, and about
  // 6.63 on a diagonal, where they add up to 0.48. The 16 must stay whole for the outline to
  // close, and a multiple of 4 for all four sides to match.
  const float reach = kHalfSide / std::pow(powers.x + powers.y, 1 / kSquareness) + kWobble * Bearing(16 * degrees).x;
  // A negative inset goes outwards, which Fringe uses.
  return Vec3(bearing.x, 0, bearing.y) * (reach - inset);
}

Vec2 Level(Vec3 point) { return {point.x, point.z}; }

// Only a border: the board covers the rest.
void Turf(const MeshBuilder& pen) {
  constexpr int kSteps = 80, kPatches = 44;
  constexpr float kLip = 0.15f, kWidth = 1.2f, kStep = 360.f / kSteps;
  for (int i = 0; i < kPatches; ++i) {
    const float radius = 0.12f + 0.14f * Scatter(i, 1);
    // The inset begins with the patch's own radius, to keep its rim off the edge of the turf.
    const Vec3 place = Shore(360 * Scatter(i), radius + 0.04f + 0.25f * Scatter(i, 2));
    pen.Paint(kPaleGrass).At(place + kUp * 0.003f).Disc(radius, 10);
  }
  std::vector<MeshBuilder::TubePoint> lip;
  for (int i = 0; i < kSteps; ++i) {
    const float from = kStep * i, to = kStep * (i + 1);
    Inlay(pen.Paint(kGrass),
          {Level(Shore(from)), Level(Shore(to)), Level(Shore(to, kWidth)), Level(Shore(from, kWidth))});
    // A tube of radius 0.15 with its centre 0.152 down: its top stays 0.002 below the turf and
    // does not fight with it.
    lip.push_back({Shore(from) - kUp * (kLip + 0.002f), kLip});
  }
  // Repeats the first point to close the ring.
  lip.push_back(lip.front());
  pen.Paint(kGrass).ShadedFrom(kGrassLip).Tube(lip, 5);
}

// Tongues of grass that hang over the rock.
void Fringe(const MeshBuilder& pen) {
  constexpr int kTongues = 68;
  for (int i = 0; i < kTongues; ++i) {
    const float degrees = 360.f * i / kTongues;
    // Set 0.1 outside the shore, within the lip's bulge of 0.15, so the roots of the tongues are
    // buried in it.
    const Vec3 from = Shore(degrees, -0.1f), to = Shore(degrees + 360.f / kTongues, -0.1f);
    // A tenth wider than its step, so that neighbours overlap and leave no gaps.
    const float width = glm::distance(from, to) * 1.1f;
    // The yaw lays the arch along the shore, with z negated because a positive turn about y takes
    // x towards negative z. The half turn about z makes it hang.
    pen.Paint(kGrassFringe)
        .ShadedFrom(kGrassLip)
        .At((from + to) / 2.f - kUp * 0.17f)
        .Turned(0, glm::degrees(std::atan2(from.z - to.z, to.x - from.x)), 180)
        .Scaled(width, 0.5f + 0.35f * Scatter(i), 1)
        .Extrude(Arch(1, 0.55f), 0);
  }
}

void Crags(const MeshBuilder& pen) {
  struct Tier {
    int count;
    float inset, drop, radius, depth;
  };
  // A shallow outer ring of many crags and a deeper inner one of few. The outer crags reach 0.8 -
  // 0.62 = 0.18 beyond the shore.
  for (const Tier tier : {Tier{32, 0.62f, 0.1f, 0.8f, 2.2f}, Tier{12, 1.6f, 0.3f, 1.6f, 3.8f}}) {
    for (int i = 0; i < tier.count; ++i) {
      const Vec3 place = Shore(360.f * i / tier.count, tier.inset) - kUp * tier.drop;
      Crag(pen.At(place).Turned(0, 360 * Scatter(i, 1), 0), tier.radius, tier.depth * (0.75f + 0.5f * Scatter(i)),
           Scatter(i, 2));
    }
  }
  // Fills the middle, which the two rings leave open.
  Crag(pen.At(0, -0.3f, 0), 4.6f, 5.5f, 1);
}

}  // namespace

void IslandPlants(const MeshBuilder& pen) {
  // Scatter gets the same numbers on every side, so the flowers repeat at each quarter turn.
  for (const MeshBuilder& side : pen.At(0, kTurfTop, 0).Around(4)) {
    Bush(side.At(5.25f, 0, 1.5f).Scaled(1.15f));
    Bush(side.At(5.2f, 0, -2.05f).Turned(0, 170, 0));
    // The banks of the spring.
    Boulder(side.At(5.1f, 0, -0.45f).Turned(0, 40, 0).Scaled(0.95f));
    Boulder(side.At(5.42f, 0, -0.47f).Scaled(0.6f));
    Boulder(side.At(5.15f, 0, 0.45f).Turned(0, 160, 0).Scaled(0.8f));
    for (int i = 0; i < 5; ++i) {
      const Vec3 place = Shore(-26 + 13.f * i + 4 * Scatter(i, 1), 0.12f + 0.2f * Scatter(i));
      Flower(side.At(place).Turned(0, 50.f * i, 0), kPetals[i % kPetals.size()]);
    }
  }
}

void IslandTurf(const MeshBuilder& pen) { Turf(pen.At(0, kTurfTop, 0)); }

void IslandCliffs(const MeshBuilder& pen) {
  Fringe(pen.At(0, kTurfTop, 0));
  Crags(pen.At(0, kTurfTop, 0));
}

void Waterfalls(const MeshBuilder& pen) {
  for (const MeshBuilder& side : pen.At(0, kTurfTop, 0).Around(4)) {
    // Starts on the turf between the boulders of IslandPlants, then bends over the edge. The scale
    // of 6 flattens the tube into a sheet: a radius of 0.065 becomes 0.39 to either side.
    side.At(Shore(0)).Scaled(1, 1, 6).Tube({{{-0.85f, -0.03f, 0}, 0.04f},
                                            {{-0.55f, -0.02f, 0}, 0.07f},
                                            {{0, -0.02f, 0}, 0.065f},
                                            {{0.18f, -0.13f, 0}, 0.065f},
                                            {{0.3f, -0.6f, 0}, 0.065f},
                                            {{0.4f, -2, 0}, 0.07f},
                                            {{0.45f, -4.2f, 0}, 0.085f}},
                                           6);
  }
}

void Islet(const MeshBuilder& pen) {
  pen.Paint(kGrass).ShadedFrom(kGrassFringe).Lathe({{0.9f, -0.32f}, {1.03f, -0.18f}, {0.92f, -0.02f}, {0, 0}}, 16);
  Crag(pen.At(0, -0.2f, 0), 0.7f, 2.6f, 0.7f);
  // Counts the sides by hand, as the loop gives no index; without it all four crags would be
  // alike.
  int piece = 0;
  for (const MeshBuilder& side : pen.Around(4)) {
    // Reaches 0.46 + 0.56 = 1.02 from the middle, just within the grass at its widest, 1.03.
    Crag(side.At(0.46f, -0.2f, 0), 0.56f, 1.3f + 0.7f * Scatter(piece), Scatter(piece, 1));
    ++piece;
  }
}

}  // namespace kestrune::board
