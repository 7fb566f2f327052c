/*
 * Listens for activated power-ups and carries out the effect by type. Effects that need a target
 * leave a reveal waiting: one per colour for token targets, and a single one for the home freeze.
 * Confirming the target takes the waiting reveal out of its store and raises it, so a second
 * confirmation finds nothing. The stored pointers refer to the caller's data, which has to live
 * until then.
 */
#include "game/powerups/power_up_effects_handler.h"

#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/match/power_up_reports.h"
#include "game/powerups/ludo_game_events.h"
#include "game/powerups/power_up_script.h"

namespace kestrune {

void PowerUpEffectsHandler::Awake() {
  BecomeInstance();
  Listen(LudoGameEvents::OnPowerUpActivated, &PowerUpEffectsHandler::HandleActivation);
}

void PowerUpEffectsHandler::RaisePendingReveal(Colour player) {
  // The entry is cleared before the event is raised, so a listener that calls back in here cannot
  // raise it twice.
  if (const PowerUpData* data = std::exchange(pendingRevealData_[player], nullptr))
    LudoGameEvents::RaisePowerUpReveal(player, *data);
}

void PowerUpEffectsHandler::OnFreezeHomeTargetConfirmed() {
  // There is one place for the whole match, so the colour is stored along with the data.
  if (const auto use = std::exchange(pendingFreezeHome_, std::nullopt))
    LudoGameEvents::RaisePowerUpReveal(use->first, *use->second);
}

void PowerUpEffectsHandler::HandleActivation(Colour player, const PowerUpData& data) {
  Log::Debug("[PowerUpEffectsHandler] {} activated by playerIndex={}", data.Name, ColourIndex(player));
  // The order matters: the computer player is asked only about power-ups that need a target. If it
  // answers yes, nothing is marked, no panel opens and no reveal is stored here.
  if (data.NeedsTarget() && Match().computer.TakeEffectHandledExternally()) return;
  switch (data.Type) {
    case PowerUpType::DoubleRoll: return ApplyDoubleRoll(player);
    case PowerUpType::Shield: return ApplyShield(player, data);
    case PowerUpType::FreezeHome: return ApplyFreezeHome(player, data);
    case PowerUpType::FreezeToken: return ApplyFreezeToken(player, data);
    default: return Log::Debug("[{}] playerIndex={}", PowerUpRegistry::TypeName(data.Type), ColourIndex(player));
  }
}

void PowerUpEffectsHandler::ApplyDoubleRoll(Colour player) {
  // This flag is the whole effect; nothing is marked and no reveal is stored.
  PowerUpScript::Instance()->DoubleTurn[player] = true;
  AudioManager::Instance()->PlaySound(AudioManager::DiceRoll, 1);
  // Only this device's own colour is sent, whereas the report below is made for whichever colour
  // used it.
  if (player == Match().setup.myTeam) SendPowerUpUse(PowerUpType::DoubleRoll);
  ReportPowerUpUse(player, "DoubleTurn");
  Log::Debug("[DoubleRoll] DoubleTurn[{}] = true — next DecideTurn will repeat this player's turn.",
             ColourIndex(player));
}

void PowerUpEffectsHandler::ApplyShield(Colour player, const PowerUpData& data) {
  // MarkTargets has also stored the reveal when it returns true; on false there is neither a sound
  // nor a waiting reveal.
  if (!MarkTargets(player, data, PowerAction::kShield))
    return Log::Debug("[Shield] No eligible tokens for team {}.", TeamNumber(player));
  AudioManager::Instance()->PlaySound(AudioManager::ShieldSounds, AudioManager::ShieldClick);
  Log::Debug("[Shield] Team {} — tap a token to shield it.", TeamNumber(player));
}

void PowerUpEffectsHandler::ApplyFreezeToken(Colour player, const PowerUpData& data) {
  if (!MarkTargets(player, data, PowerAction::kFreeze))
    return Log::Debug("[FreezeToken] No eligible opponent tokens to freeze.");
  AudioManager::Instance()->PlaySound(AudioManager::FreezeSounds, AudioManager::FreezeClick);
  Log::Debug("[FreezeToken] Team {} — tap an opponent token to freeze it.", TeamNumber(player));
}

void PowerUpEffectsHandler::ApplyFreezeHome(Colour player, const PowerUpData& data) {
  AudioManager::Instance()->PlaySound(AudioManager::FreezeSounds, AudioManager::FreezeClick);
  FreezePanel& panel = PowerUpScript::Instance()->freezePanel;
  panel.Open(player);
  panel.ShowFreezeTimer();
  // Replaces a use that was still waiting. Unlike the token effects, it is stored without checking
  // that there is a target.
  pendingFreezeHome_ = {player, &data};
  Log::Debug("[FreezeHome] Team {} — pick an opponent home to freeze.", TeamNumber(player));
}

bool PowerUpEffectsHandler::MarkTargets(Colour player, const PowerUpData& data, PowerAction action) {
  bool marked = false;
  for (const Ref<TokenScript>& token : Match().AllTokens()) {
    const Piece& piece = token->piece();
    // A shield goes to the user's own tokens, a freeze to other colours' tokens that are not
    // frozen yet. If an opponent has two tokens on the ring and one is frozen, just the other is
    // offered.
    const bool suits =
        action == PowerAction::kShield ? piece.colour == player : piece.colour != player && !piece.frozen;
    // Tokens off the ring are passed over for both actions.
    if (!suits || !piece.on_ring()) continue;
    Match().targets.Offer(*token, action, player);
    marked = true;
  }
  // Stored once, however many tokens were marked, and not at all when none was: no pick would come
  // to release it.
  if (marked) StorePendingReveal(player, data);
  return marked;
}

}  // namespace kestrune
