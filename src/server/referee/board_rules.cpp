/*
 * Plays tokens on the pieces of a MatchState, which these functions change in place. MovableTokens
 * and ApplyMove both ask OptionOf what a roll allows, so a token offered by the first is accepted
 * by the second as long as the state has not changed between them. ApplyMove moves the token
 * first, then sends home whoever it meets on its new square, and reports all of it in a
 * MoveResult.
 */
#include "server/referee/board_rules.h"

#include <algorithm>
#include <stdexcept>

namespace kestrune::server {
namespace {

// Leaves the colour alone, which ApplyMove still reads from a victim after this call.
void SendToBase(Piece& piece) {
  piece.state = TokenState::InitState;
  piece.count = 0;
  piece.shielded = piece.frozen = false;
}

}  // namespace

void SetUpPieces(MatchState& state) {
  for (const Colour colour : kColours) {
    for (int token = 0; token < kTokensPerColour; ++token) state.piece(colour, token) = Piece{.colour = colour};
  }
}

bool HasTokenOnBoard(const MatchState& state, Colour colour) {
  for (int token = 0; token < kTokensPerColour; ++token) {
    if (state.piece(colour, token).on_board()) return true;
  }
  return false;
}

std::vector<int> MovableTokens(const MatchState& state, Colour colour, int roll) {
  std::vector<int> tokens;
  for (int token = 0; token < kTokensPerColour; ++token) {
    if (OptionOf(state.piece(colour, token), roll) != Option::kNone) tokens.push_back(token);
  }
  return tokens;
}

MoveResult ApplyMove(MatchState& state, Colour colour, int token, int roll) {
  Piece& piece = state.piece(colour, token);
  MoveResult result{.colour = colour, .token = token};
  switch (OptionOf(piece, roll)) {
    // Thrown before anything has changed, so the state is still whole.
    case Option::kNone: throw std::logic_error("that token cannot move");
    case Option::kThaw:
      piece.frozen = false;
      result.thawed = true;
      break;
    case Option::kLeaveBase:
      piece.state = TokenState::NormalState;
      // Count 0 is the square on which a token enters, so leaving the base reports one square
      // walked although the count stays 0.
      piece.count = 0;
      result.squares = 1;
      break;
    case Option::kWalk:
      // Has to run before the count is raised. From count 10 a roll of 3 looks at 11, 12 and 13,
      // so the square it stops on is included.
      for (int step = 1; step <= roll; ++step)
        result.crossed_power_tile |= PowerTileLeft(colour, piece.count + step).has_value();
      piece.count += roll;
      result.squares = roll;
      // A token that gets home passes this test as well, and the next one then replaces SafeState
      // with FinalState.
      if (piece.count >= kFirstColumnCount) piece.state = TokenState::SafeState;
      if (piece.count == kHomeCount) {
        piece.state = TokenState::FinalState;
        piece.shielded = false;
        result.arrived = true;
      }
      break;
  }
  // A token that only thaws stays where it is, and takes nobody there: whoever shares its square came while it was
  // shielded, and the devices show no capture without a move.
  if (!result.thawed) {
    for (const int index : Victims(state.pieces, piece)) {
      SendToBase(state.pieces.at(index));
      result.victims.emplace_back(state.pieces.at(index).colour, index % kTokensPerColour);
    }
  }
  // A thaw needs no term of its own, because it takes a 6.
  result.extra_roll = roll == kSix || result.arrived || !result.victims.empty();
  return result;
}

bool AllHome(const MatchState& state, Colour colour) {
  for (int token = 0; token < kTokensPerColour; ++token) {
    if (state.piece(colour, token).state != TokenState::FinalState) return false;
  }
  return true;
}

void ClearColour(MatchState& state, Colour colour) {
  for (int token = 0; token < kTokensPerColour; ++token) SendToBase(state.piece(colour, token));
}

}  // namespace kestrune::server
