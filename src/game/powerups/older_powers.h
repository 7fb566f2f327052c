// The five fixed powers that each colour had before there were power-up cards. The tutorial still teaches with them,
// and nothing else makes one ready. What can grant them, on the device or from the game server, is kept but unused.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/widgets/button.h"
#include "game/match/token_script.h"

namespace kestrune {

class PowerUpScript;

class OlderPowers : public Owner {
 public:
  enum Power { Shield, Spawn, DoubleTurn, Freeze, Nuke };
  static constexpr int kPowerCount = 5;
  enum class Status { kNotOwned, kReady, kUsed };  // The numbers are stored.

  using Buttons = PerColour<std::array<Ref<Button>, kPowerCount>>;

  OlderPowers(PowerUpScript& script, const Buttons& PowerButtons);

  // A press of that colour's button. A power that is not ready does nothing.
  void Hit(Colour colour, Power power);
  void MakeReady(Colour colour, Power power) { status[colour][power] = Status::kReady; }
  void MissileLaunchON(TokenScript& selectToken, Colour messile_team);
  // Each frame, before the roll's offers: a tap on a token that the missile may strike launches it there, uses the
  // power up and moves nothing. True if it did.
  bool WatchForMissileTap();

  void OnEnterPowerupTile(Colour colour);
  // The third six, and each after it, brings a shield to a colour that has never had one.
  void CountSix(Colour colour);

  PerColour<std::array<Status, kPowerCount>> status;
  bool missilelaunching = false;  // The missile is choosing its target.
  std::optional<Colour> messileTeam;

 private:
  void UseShield(Colour colour);
  void UseSpawn(Colour colour);
  void UseDoubleTurn(Colour colour);
  void UseFreeze(Colour colour);
  void UseMissile(Colour colour);
  void ShowEnemyToKill(Colour colour);
  void CloseMissileWindow();
  Routine FlashScreen(Colour colour);
  // A ready button pulses in its glow; the others cannot be pressed and look it.
  Routine ShowReadiness();
  void TellTutorial(Colour colour, Power power) const;
  void Announce(Colour colour, Power power) const;

  void OnPowerupActivateOnline(int team, int powerupno);
  void OnPowerupUseOnline(int team, int tokenid, bool is_shoot, int powerupno);

  PowerUpScript& script_;
  Buttons buttons_;
  std::vector<Ref<TokenScript>> missileTargets_;
  DelayedCall missileWindow_;
  PerColour<int> sixCount_;
  Colour aiming_ = Colour::kRed;  // Whose home the missile starts from.
};

}  // namespace kestrune
