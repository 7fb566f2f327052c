#include "scenes/board/island.h"

#include <array>
#include <cmath>

#include "scenes/board/nature.h"
#include "scenes/board/shapes.h"

namespace kestrune::board {
namespace {

constexpr Rgba kGrass = Hex(0x8FDC4A), kGrassLip = Hex(0x55B83A), kGrassFringe = Hex(0x3A9E38);
constexpr std::array kPetals{kWhite, Hex(0xFF9AD0), Hex(0xFFF08A)};

// The edge of the turf on a bearing, `inset` towards the middle: a rounded square that swells along its sides.
Vec3 Shore(float degrees, float inset = 0) {
  constexpr float kHalfSide = 5.72f, kSquareness = 4.1f, kWobble = 0.05f;
  const Vec2 bearing = Bearing(degrees), powers = glm::pow(glm::abs(bearing), Vec2(kSquareness));
  const float reach = kHalfSide / std::pow(powers.x + powers.y, 1 / kSquareness) + kWobble * Bearing(16 * degrees).x;
  return Vec3(bearing.x, 0, bearing.y) * (reach - inset);
}

void Turf(const MeshBuilder& pen) {
  constexpr int kSteps = 64;
  constexpr float kLip = 0.15f;
  Outline top;
  std::vector<MeshBuilder::TubePoint> lip;
  for (int i = 0; i < kSteps; ++i) {
    const Vec3 point = Shore(360.f * i / kSteps);
    top.emplace_back(point.x, point.z);
    lip.push_back({point - kUp * (kLip + 0.002f), kLip});
  }
  lip.push_back(lip.front());
  Inlay(pen.Paint(kGrass), top);
  pen.Paint(kGrass).ShadedFrom(kGrassLip).Tube(lip, 6);
}

// Tongues of grass that hang over the rock.
void Fringe(const MeshBuilder& pen) {
  constexpr int kTongues = 68;
  for (int i = 0; i < kTongues; ++i) {
    const float degrees = 360.f * i / kTongues;
    const Vec3 from = Shore(degrees, -0.1f), to = Shore(degrees + 360.f / kTongues, -0.1f);
    const float width = glm::distance(from, to) * 1.1f;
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
  for (const Tier tier : {Tier{36, 0.62f, 0.1f, 0.74f, 1.9f}, Tier{16, 1.55f, 0.3f, 1.4f, 3.3f}}) {
    for (int i = 0; i < tier.count; ++i) {
      const Vec3 place = Shore(360.f * i / tier.count, tier.inset) - kUp * tier.drop;
      Crag(pen.At(place).Turned(0, 360 * Scatter(i, 1), 0), tier.radius, tier.depth * (0.75f + 0.5f * Scatter(i)),
           Scatter(i, 2));
    }
  }
  Crag(pen.At(0, -0.3f, 0), 4.6f, 5.5f, 1);
}

}  // namespace

void IslandPlants(const MeshBuilder& pen) {
  for (const MeshBuilder& side : pen.At(0, kTurfTop, 0).Around(4)) {
    Bush(side.At(5.33f, 0, 1.55f));
    Bush(side.At(5.3f, 0, -2.05f).Turned(0, 170, 0).Scaled(0.85f));
    Boulder(side.At(5.38f, 0, -1.45f));
    Boulder(side.At(5.25f, 0, 2.35f).Turned(0, 70, 0).Scaled(0.65f));
    for (int i = 0; i < 7; ++i) {
      const Vec3 place = Shore(-31 + 10.3f * i, 0.14f + 0.3f * Scatter(i) * (i % 6 != 0));
      Flower(side.At(place).Turned(0, 50.f * i, 0), kPetals[i % kPetals.size()]);
    }
  }
}

void IslandGround(const MeshBuilder& pen) {
  const MeshBuilder turf = pen.At(0, kTurfTop, 0);
  Turf(turf);
  Fringe(turf);
  Crags(turf);
}

void Islet(const MeshBuilder& pen) {
  pen.Paint(kGrass).ShadedFrom(kGrassFringe).Lathe({{0.9f, -0.32f}, {1.03f, -0.18f}, {0.92f, -0.02f}, {0, 0}}, 12);
  Crag(pen.At(0, -0.2f, 0), 0.7f, 2.1f, 0.7f);
  int piece = 0;
  for (const MeshBuilder& side : pen.Around(5)) {
    Crag(side.At(0.52f, -0.2f, 0), 0.48f, 1 + 0.6f * Scatter(piece), Scatter(piece, 1));
    ++piece;
  }
}

}  // namespace kestrune::board
