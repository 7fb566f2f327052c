// One colour's die, which keeps a match moving. With no token on the board it rolls 4, 5 or 6, and its third such roll
// in a row is always a 6. With a token on the board it never rolls a third 6 in a row.
#pragma once

#include <functional>

#include "rules/moves.h"

namespace kestrune {

class BiasedDie {
 public:
  // A whole number from `low` up to but not including `high`.
  using Draw = std::function<int(int low, int high)>;

  // A `forced` number takes the place of the drawn one, and counts as rolled.
  int Roll(bool has_token_on_board, const Draw& draw, std::optional<int> forced = std::nullopt) {
    sixPred_ = has_token_on_board ? 0 : sixPred_ + 1;
    const int roll = forced.value_or(Pick(has_token_on_board, draw));
    sixCount_ = roll == kSix ? sixCount_ + 1 : 0;
    return roll;
  }

 private:
  int Pick(bool has_token_on_board, const Draw& draw) const {
    if (!has_token_on_board) return sixPred_ == 3 ? kSix : draw(4, kSix + 1);
    return draw(1, sixCount_ == 2 ? kSix : kSix + 1);
  }

  int sixPred_ = 0;   // Rolls in a row with no token on the board.
  int sixCount_ = 0;  // Sixes in a row.
};

}  // namespace kestrune
