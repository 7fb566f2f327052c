// The player's four settings. The settings panels apply them; this only stores them.
#pragma once

#include "engine/application.h"
#include "game/records/stored.h"

namespace kestrune {

struct SettingsManager {
  Stored<float> Sound{"Sound", 1};  // On when above 0.
  Stored<bool> Vibration{"Vibration", true};
  Stored<bool> Shadows{"Shadow", true};
  Stored<int> GraphicsQuality{"GraphicsQuality", Application::kHighestQuality};
};

}  // namespace kestrune
