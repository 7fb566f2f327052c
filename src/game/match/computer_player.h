// Plays the colours that nobody on this device does, in a match against the computer. At the start of a turn it uses a
// power-up if one would help, and then taps its die. The MoveChooser picks its token.
#pragma once

#include <utility>

#include "game/match/token_script.h"
#include "rules/power_up_type.h"

namespace kestrune {

class ControlManager;

class ComputerPlayer : public Owner {
 public:
  explicit ComputerPlayer(ControlManager& match);

  void CheckForTeam(Colour colour, bool may_use_power_up);

  // For the effect handler: whether the power-up being activated has already been aimed and carried out. Asking
  // answers once.
  bool TakeEffectHandledExternally() { return std::exchange(_aiEffectHandledExternally, false); }

 private:
  // How much longer to wait before rolling.
  Seconds TryUseNewPowerUpAsAI(Colour colour);
  // 0 means not to use it.
  int GetAIPriority(PowerUpType type, Colour colour) const;
  void PrepareAITarget(PowerUpType type, Colour colour);
  void ShieldLeader(Colour colour);

  Ref<TokenScript> GetOpponentTokenClosestToFinishing(Colour colour) const;
  int GetBestOpponentTokenCount(Colour colour) const;

  ControlManager& match_;
  bool _aiEffectHandledExternally = false;
};

}  // namespace kestrune
