// What whoever starts the game may set. It holds for the whole run.
#pragma once

#include <string>

#include "engine/device_local.h"

namespace kestrune {

struct GameSettings {
  std::string wallet_key = "coins";  // The server's name for the coin wallet.
};

inline constinit DeviceLocal<GameSettings> game_settings;

}  // namespace kestrune
