// Makes a device into a copy of Kestrune. The window and the simulator both start the game this way.
#pragma once

#include "game/game_settings.h"

namespace kestrune {

class Device;

// Adds the game's scenes and asks for the first, which the device's next frame loads.
void InstallGame(Device& device, GameSettings settings = {});

}  // namespace kestrune
