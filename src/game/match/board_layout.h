// Where the squares of the board are in the world. It is a cross of 11 by 11 tiles round the origin, with a yard in
// each corner; every colour's quarter is Red's, turned.
#pragma once

#include "engine/math.h"
#include "rules/board.h"

namespace kestrune {

inline constexpr float kTile = 0.86f;
inline constexpr float kBoardTop = 1.32f;
inline constexpr float kTokenScale = 1.2f;

// What turns Red's quarter into that colour's, about the upright axis.
constexpr float QuarterDegrees(Colour colour) { return 90.f * static_cast<float>(ColourIndex(colour)); }

// Ring squares 0 to 35 and column squares 0 to 3; any other throws.
Vec3 ReturnposUsingCount(int square);
Vec3 ReturnposSafeCount(Colour colour, int square);
// Where a token with that count stands, once it is out of its base.
Vec3 PositionOfCount(Colour colour, int count);

Vec3 BasePosition(Colour colour, int token);
Vec3 HomePosition(Colour colour);

}  // namespace kestrune
