// The bounds and codes of turn-based matches. The numbers travel, and are the ones that the SDK hands to the game.
#pragma once

#include <cstddef>

namespace kestrune::wire {

inline constexpr std::size_t kMostTurnDataBytes = 8 << 10;
inline constexpr int kMostTurnSeats = 8;

enum class MatchState { kAutoMatching = 0, kActive = 1, kComplete = 2, kCancelled = 4 };
// What a match is to one of its players.
enum class TurnState { kInvited = 0, kMine = 1, kTheirs = 2, kOver = 3 };

}  // namespace kestrune::wire
