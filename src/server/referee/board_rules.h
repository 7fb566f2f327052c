// The board of an online match, played by the same rules as one on a device: a 6 lets a token out of its base and a
// frozen token thaw, arriving takes an exact roll, a token that stops on an opponent off the safe squares sends it
// home, and a 6, a capture, an arrival or a thaw earns another roll.
#pragma once

#include <vector>

#include "server/referee/match_state.h"

namespace kestrune::server {

struct MoveResult {
  Colour colour = Colour::kRed;
  int token = 0;
  bool thawed = false;
  int squares = 0;  // How many the token walked.
  std::vector<std::pair<Colour, int>> victims;
  bool crossed_power_tile = false;
  bool arrived = false;
  bool extra_roll = false;
};

void SetUpPieces(MatchState& state);
bool HasTokenOnBoard(const MatchState& state, Colour colour);
// The tokens of `colour` that `roll` lets do something.
std::vector<int> MovableTokens(const MatchState& state, Colour colour, int roll);
// `token` must be among the movable ones.
MoveResult ApplyMove(MatchState& state, Colour colour, int token, int roll);
bool AllHome(const MatchState& state, Colour colour);
// A colour that has left stands in its base, with nothing on it.
void ClearColour(MatchState& state, Colour colour);

}  // namespace kestrune::server
