// The outlines and small pieces that the island, its yards and its homes have in common.
#pragma once

#include <vector>

#include "engine/world/mesh_builder.h"
#include "game/match/board_layout.h"

namespace kestrune::board {

// The heights of the grass and of the yards' floors, just below the tops of the tiles.
inline constexpr float kTurfTop = kBoardTop - 0.14f;
inline constexpr float kYardTop = kBoardTop - 0.05f;

inline constexpr Rgba kGold = Hex(0xFFD21F), kCream = Hex(0xFFF6E0), kLamplight = Hex(0xFFE27A);
inline constexpr Rgba kWood = Hex(0xD9944A), kDarkWood = Hex(0x8A4A26), kInk = Hex(0x2A1D5C);
inline constexpr Rgba kLeaf = Hex(0x5FD648), kDarkLeaf = Hex(0x1C8A3C);

using Outline = std::vector<Vec2>;

// From 0 to 1, always the same for a piece and evenly spread over the pieces. Each `trait` gives another series.
float Scatter(int piece, int trait = 0);
// The direction that far anticlockwise from x.
Vec2 Bearing(float degrees);

// Points along y.
Outline Star(float radius, int points = 5, float waist = 0.48f);
Outline RoundedSquare(float side, float corner_radius);
// Stands on y = 0.
Outline Arch(float width, float height);

// A pen that draws what it is given for Red in that colour's quarter.
MeshBuilder InQuarter(const MeshBuilder& pen, Colour colour);
// Lays an outline on the ground, with its y along z. Without a height it is only paint.
void Inlay(const MeshBuilder& pen, Outline outline, float height = 0);
// A framed door or window in a wall that faces z, filled with the pen's paint.
void Opening(const MeshBuilder& pen, float width, float height, Rgba frame);
// A six-sided gem standing on the pen.
void Gem(const MeshBuilder& pen, float radius, float height);
void Pennant(const MeshBuilder& pen, float height, Rgba cloth);

}  // namespace kestrune::board
