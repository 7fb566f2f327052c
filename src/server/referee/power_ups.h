// The four power-ups that an online match hands out: when a seat may use one, what it does to the match, the grants on
// the power tiles, and how long a shield lasts. A seat uses at most one a turn, from the hand-out of its turn until the
// next hand-out, so that a target may still be picked after the roll.
#pragma once

#include <optional>

#include "server/referee/match_state.h"

namespace kestrune::server {

// Own turns after which a shield comes off.
inline constexpr int kShieldTurns = 3;

struct PowerUpUse {
  int slot = 0;
  int type = kNoPowerUp;
  int target_team = 0;  // 1 to 4, where the power-up needs a colour.
  int target_token = -1;
};

struct Grant {
  Colour colour;
  int slot;
  PowerUpType type;
};

bool MayUse(const MatchState& state, const Seat& seat, const PowerUpUse& use);
// Only after MayUse.
void ApplyPowerUp(MatchState& state, Seat& seat, const PowerUpUse& use);

// For a seat whose token has just left or crossed a power tile: fills its first free slot, if it has one, with the
// granted kind that `pick` chooses from 0 to 3.
std::optional<Grant> GrantPowerUp(Seat& seat, int pick);

// At the start of each new turn of the seat.
void AgeShields(MatchState& state, Seat& seat);

}  // namespace kestrune::server
