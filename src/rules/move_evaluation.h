// How much the computer likes moving one token by one roll: the highest of ten rules of thumb. Most compare plain ring
// indices rather than distances round the ring, and count tokens in the columns as if they were still on it. That
// makes the computer misjudge some moves, which is part of how it plays.
#pragma once

#include <span>

#include "rules/moves.h"

namespace kestrune {

class MoveEvaluation {
 public:
  MoveEvaluation(std::span<const Piece> pieces, const Piece& piece, int roll)
      : pieces_(pieces), piece_(piece), roll_(roll) {}

  int ReturnMyPriority() const;
  // Whether an opponent stands within one roll behind the token, and would reach it before turning home.
  bool returnIfSomeoneCanKillMe() const;

 private:
  int returnLastCount() const { return piece_.count + roll_; }
  int returnactualCount() const { return piece_.square(); }
  int returnactualNextCount() const { return RingSquare(piece_.colour, returnLastCount()); }

  int currState_NS_P() const;
  int nextState_NS_P() const;
  int currFsafe() const;
  int nextFsafe() const;
  int canCutSomeone() const;
  int checkCutting() const;
  int returnCurrDanger() const;
  int returnNextDanger() const;

  // Among the opponents' tokens that are out of their bases.
  bool AnyOpponent(auto test) const;

  std::span<const Piece> pieces_;
  Piece piece_;
  int roll_;
};

}  // namespace kestrune
