// The board of the running match, as the game server's turn messages move it. The messages are read here, below the
// match, and what they say is done through this; the match plugs its online side in when it wakes. Colours and
// tokens have been checked when they get here; teams and the rest of the numbers are as they came.
#pragma once

#include <array>

#include "game/plugged.h"
#include "rules/board.h"

namespace kestrune {

class OnlineTable : public Plugged<OnlineTable> {
 public:
  virtual Colour MyTeam() const = 0;
  virtual bool Online() const = 0;

  // What the turn messages set before the hooks below: the die, the team on turn (1..4) and the seconds of the turn.
  virtual void SetTurnValues(int diceNumber, int turnByColor, float waitTime) = 0;
  virtual void SetMovedToken(int token) = 0;
  virtual void SetOfferedTokens(const std::array<int, kTokensPerColour>& offered) = 0;

  virtual void StopDiceAniamtionAftxsec(int color) = 0;
  virtual void DiceRollForOpponent(int turnbycolor) = 0;
  virtual void FireOnTokenChooseOrSelect(bool ischoosetoken) = 0;

  // The server's shields, ice and frozen homes; each changes the token or home only where it differs.
  virtual void SyncShield(Colour colour, int token, int shieldrounds, float maxShieldCounter) = 0;
  virtual void SyncShielded(Colour colour, int token, bool shielded) = 0;
  virtual void SyncIce(Colour colour, int token, bool frozen) = 0;
  virtual void ThawIfFrozen(Colour colour, int token) = 0;
  virtual bool HomeFrozen(Colour colour) const = 0;
  virtual void ThawHome(Colour colour) = 0;

  // A token's place as the messages give it, and putting it there.
  virtual int WirePosition(Colour colour, int token) const = 0;
  virtual void UpdateTokensPositionOnline(int team, int tokenid, int tokenpos) = 0;
  // How many of the colour's tokens have reached home.
  virtual void SetFinalState(Colour colour, int home) = 0;

 protected:
  ~OnlineTable() = default;
};

}  // namespace kestrune
