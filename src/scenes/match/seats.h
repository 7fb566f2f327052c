// The four seat panels in the corners of the screen, clockwise from the bottom left, with their dice, lives, power-up
// slots and tokens-home counts.
#pragma once

#include "game/match/seat_panels.h"
#include "game/powerups/player_power_up_holder.h"

namespace kestrune {

struct Seats {
  SeatPanels::View panels;
  std::array<Ref<PlayerPowerUpHolder>, kColourCount> holders;
};

Seats AddSeats(Node& hud);

}  // namespace kestrune
