// The server's own player, who sits in a random match that found no opponent. It plays as the computer does on a
// device: it may use its best power-up at the start of a turn, thaws a frozen token whenever it can, and otherwise
// moves the token that the computer's rules of thumb like best.
#pragma once

#include <optional>
#include <vector>

#include "server/referee/power_ups.h"

namespace kestrune::server {

std::optional<PowerUpUse> ChoosePowerUp(const MatchState& state, const Seat& seat);
int ChooseToken(const MatchState& state, Colour colour, int roll, const std::vector<int>& movable);

}  // namespace kestrune::server
