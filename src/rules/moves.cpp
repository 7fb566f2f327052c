/*
 * Works out the one thing a roll lets a token do, and lists the tokens killed where a mover has
 * stopped, without changing any piece.
 */
#include "rules/moves.h"

namespace kestrune {

Option OptionOf(const Piece& piece, int roll) {
  // Comes first, so a frozen token can only thaw, even with a six in base.
  if (piece.frozen) return roll == kSix ? Option::kThaw : Option::kNone;
  if (piece.in_base()) return roll == kSix ? Option::kLeaveBase : Option::kNone;
  return piece.on_board() && CanMove(piece.count, roll) ? Option::kWalk : Option::kNone;
}

std::vector<int> Victims(std::span<const Piece> pieces, const Piece& mover) {
  std::vector<int> victims;
  // A mover in its column must leave here, as square() would still name a ring square for it.
  if (!mover.on_ring() || IsSafeSquare(mover.square())) return victims;
  for (int i = 0; i < std::ssize(pieces); ++i) {
    const Piece& other = pieces[i];
    const bool exposed = other.colour != mover.colour && other.on_ring() && !other.shielded;
    if (exposed && other.square() == mover.square()) victims.push_back(i);
  }
  return victims;
}

}  // namespace kestrune
