/*
 * Picks a power-up for a seat, and a token for a roll, by scoring the candidates against a match
 * that it only reads; the caller applies the result. ChoosePowerUp ranks the held kinds from 4
 * down to 1 and keeps the best one that has a use now and that MayUse allows. ChooseToken takes a
 * frozen token first and otherwise leaves the scoring to MoveEvaluation.
 */
#include "server/referee/server_player.h"

#include <algorithm>

#include "rules/move_evaluation.h"

namespace kestrune::server {
namespace {

// The counts from which a token is worth protecting, and an opponent worth freezing.
constexpr int kWorthProtecting = 19, kWorthFreezingToken = 26, kWorthFreezingHome = 29;

bool IsThreatened(const MatchState& state, const Piece& piece) {
  return piece.on_ring() && piece.count >= kWorthProtecting &&
         MoveEvaluation(state.pieces, piece, 0).returnIfSomeoneCanKillMe();
}

// Of the pieces that are `wanted`, the first with the highest count.
const Piece* Furthest(const MatchState& state, auto wanted) {
  const Piece* best = nullptr;
  for (const Piece& piece : state.pieces) {
    if (wanted(piece) && (!best || piece.count > best->count)) best = &piece;
  }
  return best;
}

// The piece must be an element of state.pieces itself, not a copy, since its address gives the
// index; with four tokens a colour, index 6 is token 2.
int TokenOf(const MatchState& state, const Piece& piece) {
  return static_cast<int>(&piece - state.pieces.data()) % kTokensPerColour;
}

}  // namespace

std::optional<PowerUpUse> ChoosePowerUp(const MatchState& state, const Seat& seat) {
  const Colour own = seat.colour.value();
  const auto own_piece = [&](auto test) {
    return std::ranges::any_of(state.pieces, [&](const Piece& piece) { return piece.colour == own && test(piece); });
  };
  const Piece* rival = Furthest(state, [&](const Piece& piece) {
    const Seat* holder = state.SeatOf(piece.colour);
    return piece.colour != own && piece.on_board() && !piece.frozen && holder && holder->present;
  });
  // Without a rival, -1 stays below both thresholds, so the freezing cases never read the null
  // pointer.
  const int rival_count = rival ? rival->count : -1;

  std::optional<PowerUpUse> best;
  int best_priority = 0;
  for (int slot = 0; slot < kPowerUpSlots; ++slot) {
    PowerUpUse use{.slot = slot, .type = seat.slots.at(slot)};
    int priority = 0;
    switch (static_cast<PowerUpType>(use.type)) {
      case PowerUpType::FreezeToken:
        if (rival_count >= kWorthFreezingToken) {
          priority = 4;
          use.target_team = TeamNumber(rival->colour);
          use.target_token = TokenOf(state, *rival);
        }
        break;
      case PowerUpType::Shield:
        if (own_piece([&](const Piece& piece) { return IsThreatened(state, piece) && !piece.shielded; })) {
          priority = 3;
          // Never null here, as the threatened token just found passes this test too; the leader
          // may be another token further on.
          const Piece* leader = Furthest(
              state, [&](const Piece& piece) { return piece.colour == own && piece.on_ring() && !piece.shielded; });
          use.target_team = TeamNumber(own);
          use.target_token = TokenOf(state, *leader);
        }
        break;
      case PowerUpType::DoubleRoll:
        if (own_piece([&](const Piece& piece) { return IsThreatened(state, piece); })) priority = 2;
        break;
      case PowerUpType::FreezeHome:
        if (rival_count >= kWorthFreezingHome) {
          priority = 1;
          use.target_team = TeamNumber(rival->colour);
        }
        break;
      default: break;
    }
    // MayUse is part of the test so that a forbidden use cannot displace a weaker one that is
    // allowed; on equal priority the lower slot stays.
    if (priority > best_priority && MayUse(state, seat, use)) std::tie(best, best_priority) = std::pair(use, priority);
  }
  return best;
}

int ChooseToken(const MatchState& state, Colour colour, int roll, const std::vector<int>& movable) {
  for (const int token : movable) {
    if (state.piece(colour, token).frozen) return token;
  }
  // The list must not be empty, or there is nothing to dereference; on equal scores the earlier
  // token wins.
  return *std::ranges::max_element(movable, {}, [&](int token) {
    return MoveEvaluation(state.pieces, state.piece(colour, token), roll).ReturnMyPriority();
  });
}

}  // namespace kestrune::server
