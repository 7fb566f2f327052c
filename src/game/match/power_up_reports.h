// Telling the world outside the match that a power-up was used.
#pragma once

#include <optional>
#include <string_view>

#include "rules/colour.h"
#include "rules/power_up_type.h"

namespace kestrune {

// To the game server, from the local colour's last used slot. Offline it does nothing.
void SendPowerUpUse(PowerUpType type, std::optional<Colour> target = std::nullopt, int token = -1);

// To the analytics, if `user` is the local colour and this is not pass-and-play.
void ReportPowerUpUse(Colour user, std::string_view name);

}  // namespace kestrune
