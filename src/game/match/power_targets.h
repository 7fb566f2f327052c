// The taps that pick a token for a shield, a freeze or a thaw. Marks last until one of their kind is tapped or the
// turn ends, and leave the roll's offers alone.
#pragma once

#include "game/match/token_script.h"

namespace kestrune {

class ControlManager;

class PowerTargets {
 public:
  explicit PowerTargets(ControlManager& match) : match_(match) {}

  // Marks a token, for `chooser` to tap.
  void Offer(TokenScript& token, PowerAction action, Colour chooser);
  // Each frame.
  void WatchForTap();

  void desableShield(Colour colour) { allowtoPower_[colour] = false; }
  void DisablePowerActOnAllTokens();

 private:
  void HandlePowerActToken(TokenScript& token, Colour actor);
  void Unmark(PowerAction action, Colour actor);

  ControlManager& match_;
  PerColour<bool> allowtoPower_;  // Has a target to pick.
};

}  // namespace kestrune
