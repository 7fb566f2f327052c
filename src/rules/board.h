// The numbers of the board. A ring of 36 squares is shared by all; each colour then turns into a home column of its
// own. A token's progress is its count: 0 on its start square, up to 34 on the ring, 35 to 38 in the column.
#pragma once

#include <optional>

#include "rules/colour.h"

namespace kestrune {

inline constexpr int kTokensPerColour = 4;
inline constexpr int kTokenCount = kTokensPerColour * kColourCount;

inline constexpr int kRingSquares = 36;
inline constexpr int kSquaresPerArm = kRingSquares / kColourCount;
inline constexpr int kLastRingCount = 34;
inline constexpr int kFirstColumnCount = 35;
inline constexpr int kHomeCount = 38;

// The ring square on which a colour's tokens start. These four are also the safe squares.
constexpr int TokenFirstStep(Colour colour) { return ColourIndex(colour) * kSquaresPerArm; }
constexpr bool IsSafeSquare(int square) { return square % kSquaresPerArm == 0; }
constexpr bool IsPowerTile(int square) { return square % kSquaresPerArm == 5; }

// Also defined for counts in the column, where it names a square that the token is not on.
constexpr int RingSquare(Colour colour, int count) { return (TokenFirstStep(colour) + count) % kRingSquares; }

// A power tile fires when a token leaves it. For the step onto `count`, this is the number of that tile, which is 36
// too high once the path has gone past square 0.
constexpr std::optional<int> PowerTileLeft(Colour colour, int count) {
  const int tile = TokenFirstStep(colour) + count - 1;
  return IsPowerTile(tile) ? std::optional(tile) : std::nullopt;
}

}  // namespace kestrune
