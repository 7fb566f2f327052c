// Which tokens may move, and which are killed where one stops.
#pragma once

#include <span>
#include <vector>

#include "rules/board.h"

namespace kestrune {

// The numbers are stored.
enum class TokenState {
  InitState,    // In base.
  NormalState,  // On the ring.
  SafeState,    // In the home column.
  FinalState,   // Arrived.
};

// All that the rules need to know of a token.
struct Piece {
  Colour colour = Colour::kRed;
  TokenState state = TokenState::InitState;
  int count = 0;
  bool shielded = false;
  bool frozen = false;

  bool in_base() const { return state == TokenState::InitState; }
  bool on_ring() const { return state == TokenState::NormalState; }
  bool on_board() const { return on_ring() || state == TokenState::SafeState; }
  int square() const { return RingSquare(colour, count); }
  bool operator==(const Piece&) const = default;
};

inline constexpr int kSix = 6;

// Arriving takes an exact roll.
constexpr bool CanMove(int count, int roll) { return count + roll <= kHomeCount; }

// What a roll lets a token do.
enum class Option { kNone, kLeaveBase, kWalk, kThaw };
Option OptionOf(const Piece& piece, int roll);

// The places in `pieces` of those that `mover` kills by stopping where it is. There are no blockades.
std::vector<int> Victims(std::span<const Piece> pieces, const Piece& mover);

}  // namespace kestrune
