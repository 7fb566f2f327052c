/*
 * Works out world positions from tables that describe one quarter of the board in tiles. InQuarter
 * turns a table entry into the wanted quarter and scales it; the public functions only choose the
 * entry and the quarter.
 */
#include "game/match/board_layout.h"

#include <array>
#include <stdexcept>

namespace kestrune {
namespace {

// Red's quarter, as (x, z) in tiles.
constexpr std::array<Vec2, kSquaresPerArm> kRing{
    {{4, -1}, {3, -1}, {2, -1}, {1, -2}, {1, -3}, {1, -4}, {1, -5}, {0, -5}, {-1, -5}}};
constexpr std::array<Vec2, 4> kColumn{{{4, 0}, {3, 0}, {2, 0}, {1, 0}}};
constexpr std::array<Vec2, kTokensPerColour> kBases{{{2.25f, -4.15f}, {2.3f, -3.05f}, {3.05f, -2.3f}, {4.15f, -2.25f}}};
constexpr Vec2 kHome{4.4f, -4.4f};

Vec3 InQuarter(int quarter, Vec2 tiles) {
  // A quarter turn takes (x, z) to (z, -x), with z held in the vector's y: (4, -1) becomes (-1,
  // -4), then (-4, 1).
  for (int turn = 0; turn < quarter; ++turn) tiles = {tiles.y, -tiles.x};
  return {tiles.x * kTile, kBoardTop, tiles.y * kTile};
}

}  // namespace

Vec3 ReturnposUsingCount(int square) {
  if (square < 0 || square >= kRingSquares) throw std::out_of_range("there is no such ring square");
  // With nine squares to an arm, square 10 is entry 1 of quarter 1: (3, -1) turns into (-1, -3).
  return InQuarter(square / kSquaresPerArm, kRing[square % kSquaresPerArm]);
}

Vec3 ReturnposSafeCount(Colour colour, int square) { return InQuarter(ColourIndex(colour), kColumn.at(square)); }

Vec3 PositionOfCount(Colour colour, int count) {
  return count >= kFirstColumnCount ? ReturnposSafeCount(colour, count - kFirstColumnCount)
                                    : ReturnposUsingCount(RingSquare(colour, count));
}

Vec3 BasePosition(Colour colour, int token) { return InQuarter(ColourIndex(colour), kBases.at(token)); }

Vec3 HomePosition(Colour colour) { return InQuarter(ColourIndex(colour), kHome); }

}  // namespace kestrune
