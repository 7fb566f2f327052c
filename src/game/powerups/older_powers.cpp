/*
 * Runs five powers for each colour on one table of statuses: not owned, ready or used. Tiles,
 * sixes and online messages make a power ready; a press goes through Hit to the method of its
 * power, and online uses arrive in OnPowerupUseOnline, past the buttons. The missile takes more
 * than one call: ShowEnemyToKill offers targets and raises missilelaunching, WatchForMissileTap
 * takes the tap and MissileLaunchON fires. A launch, the end of the window or a skipped turn
 * lowers the flag, which the flashing and the buttons follow.
 */
#include "game/powerups/older_powers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random.h"
#include "game/audio/audio_manager.h"
#include "game/match/board_layout.h"
#include "game/match/control_manager.h"
#include "game/match/freeze_base.h"
#include "game/match/power_up_reports.h"
#include "game/online/multiplayer_manager.h"
#include "game/powerups/power_up_script.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kMissileWindow = 10, kFlashTime = 0.8f;
constexpr float kFlashAlpha = 0.3f;
// A ready button's glow breathes between its size and this much more, this many times a second.
constexpr float kPulseGrowth = 0.15f, kPulsesPerSecond = 1.2f;
constexpr int kSixesForShield = 3, kUseExperience = 5;

// In the order of the powers.
constexpr std::array kTasks{DailyTaskType::UseShiledPowerUp, DailyTaskType::UseRespawnPowerUp,
                            DailyTaskType::UseDoubleDicePowerUp, DailyTaskType::UseFreezePowerUp,
                            DailyTaskType::UseUltimatePowerUp};

void Sound(AudioManager::soundType type, int index) { AudioManager::Instance()->PlaySound(type, index); }

bool IsPower(int number) { return number >= 0 && number < OlderPowers::kPowerCount; }

// Offers a shield on each token of the colour that is on the ring. False means there was none, and
// UseShield then keeps the power.
bool MarkForShield(Colour colour) {
  bool marked = false;
  for (const Ref<TokenScript>& token : Match().TokensOf(colour)) {
    if (!token->piece().on_ring()) continue;
    Match().targets.Offer(*token, PowerAction::kShield, colour);
    marked = true;
  }
  return marked;
}

// Brings out one token, the first found in the base, by a turn with a six. isRespawn is set before
// TakeTurn so that the turn can see it. False when the base is empty.
bool SpawnFirstInBase(Colour colour) {
  for (const Ref<TokenScript>& token : Match().TokensOf(colour)) {
    if (!token->piece().in_base()) continue;
    token->isRespawn = true;
    token->TakeTurn(kSix);
    return true;
  }
  return false;
}

}  // namespace

OlderPowers::OlderPowers(PowerUpScript& script, const Buttons& PowerButtons)
    : Owner(PartOf{script}), script_(script), buttons_(PowerButtons) {
  for (const Colour colour : kColours) {
    for (const Power power : {Shield, Spawn, DoubleTurn, Freeze, Nuke}) {
      if (const Ref<Button>& button = PowerButtons[colour][power])
        Listen(button->OnClick, [=, this] { Hit(colour, power); });
    }
  }
  // A skipped turn ends the choice of a target. The status is left alone: a press does not spend
  // the missile, only a launch does, so it stays ready.
  Listen(ControlManager::OnTurnSkip, [this](Colour) {
    missilelaunching = false;
    messileTeam.reset();
    missileTargets_.clear();
  });
  // They go with the seats' power-ups when the match is won, out of the way of the winner's banner.
  Listen(ControlManager::OnGameOver, [this](Colour) {
    for (const auto& row : buttons_) {
      for (const Ref<Button>& button : row) {
        if (button) button->node().SetActive(false);
      }
    }
  });
  Run(ShowReadiness());
  Listen(MultiplayerManager::OnPowerupActivateOnline, &OlderPowers::OnPowerupActivateOnline);
  Listen(MultiplayerManager::OnPowerupUseOnline, &OlderPowers::OnPowerupUseOnline);
}

void OlderPowers::Hit(Colour colour, Power power) {
  const bool ready = status[colour][power] == Status::kReady;
  if (power == Spawn && (ready || colour == Colour::kGreen)) Sound(AudioManager::SpawnSounds, AudioManager::SpawnClick);
  // The same rule as in ShowReadiness; the two have to agree, or a button would look ready and not
  // answer.
  if (!ready || (missilelaunching && (power == Shield || power == Nuke))) return;
  switch (power) {
    case Shield: return UseShield(colour);
    case Spawn: return UseSpawn(colour);
    case DoubleTurn: return UseDoubleTurn(colour);
    case Freeze: return UseFreeze(colour);
    case Nuke: return UseMissile(colour);
  }
}

void OlderPowers::UseShield(Colour colour) {
  Sound(AudioManager::ShieldSounds, AudioManager::ShieldClick);
  if (MarkForShield(colour)) status[colour][Shield] = Status::kUsed;
  TellTutorial(colour, Shield);
}

void OlderPowers::UseSpawn(Colour colour) {
  status[colour][Spawn] = Status::kUsed;
  const bool icy = colour == Colour::kRed || colour == Colour::kYellow;
  if (SpawnFirstInBase(colour)) Sound(icy ? AudioManager::FreezeSounds : AudioManager::SpawnSounds, 1);
  TellTutorial(colour, Spawn);
}

void OlderPowers::UseDoubleTurn(Colour colour) {
  Sound(AudioManager::DiceRoll, 1);
  status[colour][DoubleTurn] = Status::kUsed;
  script_.DoubleTurn[colour] = true;
  TellTutorial(colour, DoubleTurn);
  if (Match().runs_itself()) ReportPowerUpUse(colour, "DoubleTurn");
}

void OlderPowers::UseFreeze(Colour colour) {
  TellTutorial(colour, Freeze);
  Sound(AudioManager::FreezeSounds, AudioManager::FreezeClick);
  // Spent before the panel opens; closing it without a pick makes the power ready again.
  status[colour][Freeze] = Status::kUsed;
  script_.freezePanel.Open(colour);
  // Red in the tutorial gets no countdown, so the panel waits for a pick or the close button.
  if (colour != Colour::kRed || !Match().in_tutorial()) script_.freezePanel.ShowFreezeTimer();
}

void OlderPowers::UseMissile(Colour colour) {
  Sound(AudioManager::NukeSounds, AudioManager::NukeClick);
  aiming_ = colour;
  ShowEnemyToKill(colour);
  TellTutorial(colour, Nuke);
}

// Offers the enemy tokens that are on the ring, unshielded and outside a safe zone. The first one
// found raises the flag, so with none the choice does not begin and the missile stays ready. This
// counts on the flag being down at the start, which Hit sees to.
void OlderPowers::ShowEnemyToKill(Colour colour) {
  ControlManager& match = Match();
  missileTargets_.clear();
  for (const Ref<TokenScript>& token : match.AllTokens()) {
    const Piece& piece = token->piece();
    if (!piece.on_ring() || piece.colour == colour || piece.shielded || token->InSafeZone) continue;
    token->CanTakeTurn();
    missileTargets_.push_back(token);
    missilelaunching = true;
  }
  if (!missilelaunching) return;
  messileTeam = colour;
  match.timer.Refill();
  match.seats.ToggleMyDiceButton(colour, false);
  Run(FlashScreen(colour));
  if (!match.in_tutorial()) missileWindow_ = After(kMissileWindow, [this] { CloseMissileWindow(); });
}

// Runs when no target was picked in time. The die button that ShowEnemyToKill took away comes
// back, and the missile can be tried again unless it is used.
void OlderPowers::CloseMissileWindow() {
  missilelaunching = false;
  missileTargets_.clear();
  if (messileTeam) {
    if (Status& nuke = status[*messileTeam][Nuke]; nuke != Status::kUsed) nuke = Status::kReady;
    Match().seats.ToggleMyDiceButton(*messileTeam, true);
  }
  Match().chooser.WithdrawOffers();
}

Routine OlderPowers::FlashScreen(Colour colour) {
  // The flag is looked at only between whole pulses, so the flash fades back to 0 before it ends,
  // up to 1.6 s (0.8 + 0.8) after the flag falls.
  while (missilelaunching) {
    co_await script_.Fade(kPureColours[colour], 0, kFlashAlpha, kFlashTime, EaseOutQuad);
    co_await script_.Fade(kPureColours[colour], kFlashAlpha, 0, kFlashTime, EaseInQuad);
  }
}

// True only when the tap fired the missile. The token has to be open to a turn and also on the
// missile's own list, so a token that only the roll offers is not hit.
bool OlderPowers::WatchForMissileTap() {
  if (!missilelaunching || !messileTeam) return false;
  // Whether touches are let through to the roll's offers has no say here: the missile's targets are its own.
  const Ref<TokenScript> token = Match().TappedToken(TokenScript::kLayer);
  if (!token || !token->canTakeTurnStatus() || std::ranges::find(missileTargets_, token) == missileTargets_.end())
    return false;
  status[*messileTeam][Nuke] = Status::kUsed;
  MissileLaunchON(*token, *messileTeam);
  return true;
}

void OlderPowers::MissileLaunchON(TokenScript& selectToken, Colour messile_team) {
  Log::Debug("Yellow team launched nuke ");
  messileTeam = messile_team;
  missilelaunching = false;
  missileTargets_.clear();
  missileWindow_.Cancel();  // Else its end would take back the offers of a later turn.
  // The home and the colour come from aiming_, so it has to be set before the call: UseMissile
  // does so on a press, OnPowerupUseOnline within the argument.
  script_.missileScript().LaunchMissile(HomePosition(aiming_), selectToken, kPureColours[aiming_]);
  Match().chooser.WithdrawOffers();
  Match().arrows.HideArrowMarkers();
}

Routine OlderPowers::ShowReadiness() {
  for (;;) {
    const auto phase = static_cast<float>(Time::RealNow()) * kPulsesPerSecond * 2 * std::numbers::pi_v<float>;
    // The sine's -1 to 1 becomes 0 to 1 and then a scale of 1 to 1.15. One breath takes 1 / 1.2,
    // about 0.83 s, of real time.
    const float glow_scale = 1 + kPulseGrowth * (0.5f + 0.5f * std::sin(phase));
    for (const Colour colour : kColours) {
      for (int power = 0; power < kPowerCount; ++power) {
        const Ref<Button>& button = buttons_[colour][power];
        if (!button) continue;
        // While the missile chooses, neither it nor the shield answers a press.
        const bool ready =
            status[colour][power] == Status::kReady && !(missilelaunching && (power == Shield || power == Nuke));
        if (button->interactable() != ready) button->SetInteractable(ready);
        if (const Ref<Node> glow = button->node().Find("Glow")) glow->SetActive(ready).SetScale(glow_scale);
      }
    }
    co_await WaitReal(0);
  }
}

void OlderPowers::TellTutorial(Colour colour, Power power) const {
  if (colour == Colour::kRed && Match().in_tutorial()) script_.OnPowerupBtnClickedTTAction(power);
}

void OlderPowers::OnEnterPowerupTile(Colour colour) {
  const auto power = static_cast<Power>(Rng().Range(0, kPowerCount));
  // Only a power not yet owned is given, so a tile does not bring back a used one.
  if (status[colour][power] == Status::kNotOwned) status[colour][power] = Status::kReady;
  if (power != Shield) Announce(colour, power);
}

void OlderPowers::CountSix(Colour colour) {
  // The first test ends the check early, so sixes count only while the shield is not owned. The
  // first two return here; the third makes 3 < 3 false and gives the shield.
  if (status[colour][Shield] != Status::kNotOwned || ++sixCount_[colour] < kSixesForShield) return;
  status[colour][Shield] = Status::kReady;
  Announce(colour, Shield);
}

void OlderPowers::Announce(Colour colour, Power power) const {
  if (colour == Match().setup.myTeam) PowerUpScript::OnPWRPActivate(power);
}

void OlderPowers::OnPowerupActivateOnline(int team, int powerupno) {
  const auto colour = ColourOfTeam(team);
  if (!colour || !IsPower(powerupno)) return Log::Warning("Team {} has no power {}", team, powerupno);
  // The old status is not looked at: the message makes even a used power ready again.
  status[*colour][powerupno] = Status::kReady;
}

// `tokenid` counts through all sixteen tokens. It names the missile's target, or by its colour the home to freeze.
void OlderPowers::OnPowerupUseOnline(int team, int tokenid, bool is_shoot, int powerupno) {
  const auto colour = ColourOfTeam(team);
  // Only a freeze and a fired missile look up a token by tokenid, so only they need it in range.
  const bool aimed = powerupno == Freeze || (powerupno == Nuke && is_shoot);
  if (!colour || !IsPower(powerupno) || (aimed && (tokenid < 0 || tokenid >= kTokenCount))) {
    return Log::Warning("Team {} cannot use power {} on token {}", team, powerupno, tokenid);
  }
  ControlManager& match = Match();
  if (powerupno == Shield) MarkForShield(*colour);
  if (powerupno == Spawn) SpawnFirstInBase(*colour);
  if (powerupno == DoubleTurn) match.turns.desableDoubleTurn(*colour);
  if (powerupno == Freeze) {
    const Colour victim = match.AllTokens()[tokenid]->Team();
    match.turns.FreezeHome(victim);
  }
  if (powerupno == Nuke && is_shoot) MissileLaunchON(*match.AllTokens()[tokenid], aiming_ = *colour);

  status[*colour][powerupno] = Status::kUsed;
  // The status is kept for each team, but the daily task and the experience go only to this
  // device's own.
  if (colour != match.setup.myTeam) return;
  GameManager::Instance()->ReportDailyTask(kTasks[powerupno]);
  match.EarnExperience(kUseExperience);
}

}  // namespace kestrune
