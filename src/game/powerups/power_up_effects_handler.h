// Carries out a power-up that was used on this device. Double Roll acts at once; Shield and Freeze Token mark their
// targets, and Freeze Home opens its panel. The reveal of those three waits here until the target has been picked.
#pragma once

#include <optional>

#include "engine/behaviour.h"
#include "game/match/token_script.h"
#include "game/powerups/power_up_registry.h"

namespace kestrune {

class PowerUpEffectsHandler final : public Single<PowerUpEffectsHandler> {
 public:
  void StorePendingReveal(Colour player, const PowerUpData& data) { pendingRevealData_[player] = &data; }
  // These two do nothing when no reveal is waiting.
  void RaisePendingReveal(Colour player);
  void OnFreezeHomeTargetConfirmed();

 private:
  void Awake() override;
  void HandleActivation(Colour player, const PowerUpData& data);
  static void ApplyDoubleRoll(Colour player);
  void ApplyShield(Colour player, const PowerUpData& data);
  void ApplyFreezeToken(Colour player, const PowerUpData& data);
  void ApplyFreezeHome(Colour player, const PowerUpData& data);
  // False if there is no token to mark.
  bool MarkTargets(Colour player, const PowerUpData& data, PowerAction action);

  PerColour<const PowerUpData*> pendingRevealData_;
  std::optional<std::pair<Colour, const PowerUpData*>> pendingFreezeHome_;
};

}  // namespace kestrune
