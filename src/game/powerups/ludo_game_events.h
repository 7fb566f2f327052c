// The two events that tie the power-ups together: one was used on this device, and a use is to be shown to the others.
#pragma once

#include "engine/event.h"
#include "engine/log.h"
#include "game/powerups/power_up_registry.h"
#include "rules/colour.h"

namespace kestrune {

class LudoGameEvents {
 public:
  static inline StaticEvent<Colour, const PowerUpData&> OnPowerUpActivated;
  static inline StaticEvent<Colour, const PowerUpData&> OnPowerUpReveal;

  static void RaisePowerUpActivated(Colour player, const PowerUpData& data) {
    Log::Debug("[LudoGameEvents] PowerUp Activated — Player {}: {}", ColourIndex(player), data.Name);
    OnPowerUpActivated(player, data);
  }
  static void RaisePowerUpReveal(Colour player, const PowerUpData& data) { OnPowerUpReveal(player, data); }
};

}  // namespace kestrune
