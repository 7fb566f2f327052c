/*
 * Makes the flat outlines and small solids that the scenery shares. The outline functions return
 * points in anticlockwise order, which Inlay lays on the ground and Opening stands up in a wall.
 * Extrude is centred on its pen, so the callers here shift by half a depth where a face must land
 * at an exact place.
 */
#include "scenes/board/shapes.h"

#include <array>
#include <cmath>

namespace kestrune::board {

float Scatter(int piece, int trait) {
  constexpr std::array kIrrationalSteps{0.618034f, 0.414214f, 0.732051f};
  // Counting from piece + 1 keeps piece 0 from giving 0 for every trait. Pieces 0, 1 and 2 give
  // about 0.618, 0.236 and 0.854. A trait outside 0 to 2 makes `at` throw.
  return glm::fract(static_cast<float>(piece + 1) * kIrrationalSteps.at(trait));
}

Vec2 Bearing(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

Outline Star(float radius, int points, float waist) {
  Outline star;
  // Even corners are tips and odd ones are notches, so five points give ten corners 36 degrees
  // apart, the first straight up y.
  for (int i = 0; i < 2 * points; ++i) star.push_back(Bearing(90 + 180.f * i / points) * radius * (i % 2 ? waist : 1));
  return star;
}

Outline RoundedSquare(float side, float corner_radius) {
  Outline square;
  for (const float quarter : {0, 90, 180, 270}) {
    const Vec2 centre = glm::sign(Bearing(quarter + 45)) * (side / 2 - corner_radius);
    for (const float turn : {0, 45, 90}) square.push_back(centre + Bearing(quarter + turn) * corner_radius);
  }
  return square;
}

// The head is a half circle about height - radius, so the height must be at least half the width.
// For 0.3 by 0.44 the curve starts at 0.29.
Outline Arch(float width, float height) {
  const float radius = width / 2;
  Outline arch{{-radius, 0}, {radius, 0}};
  for (const float turn : {0, 36, 72, 108, 144, 180}) arch.push_back(Vec2(0, height - radius) + Bearing(turn) * radius);
  return arch;
}

MeshBuilder InQuarter(const MeshBuilder& pen, Colour colour) { return pen.Turned(0, QuarterDegrees(colour), 0); }

void Inlay(const MeshBuilder& pen, Outline outline, float height) {
  pen.At(0, height / 2, 0).Turned(90, 0, 0).Extrude(std::move(outline), height);
}

void Opening(const MeshBuilder& pen, float width, float height, Rgba frame) {
  constexpr float kDepth = 0.06f;
  const float rim = 0.015f + width * 0.1f;
  // The frame is a solid slab whose front is at 0.03, and the filling lies at 0.034, just before
  // it. Only the rim of the slab is left showing: 0.045 wide at the sides for a width of 0.3.
  pen.At(0, 0, kDepth / 2 + 0.004f).Extrude(Arch(width, height), 0);
  pen.Paint(frame).At(0, -rim / 2, 0).Extrude(Arch(width + 2 * rim, height + 1.5f * rim), kDepth);
}

void Gem(const MeshBuilder& pen, float radius, float height) {
  pen.Faceted().Lathe({{radius * 0.55f, 0}, {radius, height * 0.62f}, {0, height}}, 6);
}

void Pennant(const MeshBuilder& pen, float height, Rgba cloth) {
  pen.Paint(kDarkWood).Cylinder(0.016f, height, 4);
  pen.Paint(cloth, 0, 0.4f)
      .At(0, height, 0)
      .Extrude({{0, 0}, {0, -0.18f}, {0.14f, -0.17f}, {0.3f, -0.07f}, {0.15f, -0.04f}}, 0.02f);
}

}  // namespace kestrune::board
