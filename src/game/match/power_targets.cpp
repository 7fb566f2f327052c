/*
 * Turns a tap on a marked token into a shield, a freeze or a thaw. Offer puts the action on the
 * token and raises the chooser's flag; WatchForTap looks for a raised flag, then for a tapped
 * token that bears an action, reports the use and has HandlePowerActToken carry it out. The marks
 * on the tokens and the flags in allowtoPower_ have to agree, so Unmark works out the flag again
 * from the marks that are left.
 */
#include "game/match/power_targets.h"

#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/match/match_power_ups.h"
#include "game/match/power_up_reports.h"

namespace kestrune {

void PowerTargets::Offer(TokenScript& token, PowerAction action, Colour chooser) {
  token.CanPowerTake(action);
  allowtoPower_[chooser] = true;
}

void PowerTargets::WatchForTap() {
  // With no flag raised the tap is not even asked for. If several colours have one, the first in
  // kColours is taken.
  const auto chooser = std::ranges::find_if(kColours, [this](Colour colour) { return allowtoPower_[colour]; });
  if (chooser == kColours.end()) return;
  const Ref<TokenScript> token = match_.TappedToken();
  if (!token || token->poweract() == PowerAction::kNone) return;

  const bool freezes = token->poweract() == PowerAction::kFreeze;
  SendPowerUpUse(freezes ? PowerUpType::FreezeToken : PowerUpType::Shield, token->Team(), token->TeamPos());
  // Online the actor is the local colour, whichever flag was found.
  HandlePowerActToken(*token, match_.setup.online() ? match_.setup.myTeam : *chooser);
}

void PowerTargets::HandlePowerActToken(TokenScript& token, Colour actor) {
  // Copied before ActivatePower and Unmark touch the token, because the branches below still
  // depend on it.
  const PowerAction action = token.poweract();
  token.ActivatePower();
  Unmark(action, actor);
  match_.arrows.ShowOffers();

  const auto audio = AudioManager::Instance();
  if (action == PowerAction::kShield) {
    audio->PlaySound(AudioManager::ShieldSounds, AudioManager::ShieldApply);
    // The tutorial's shield lesson waits for the shield to be on its token.
    if (match_.in_tutorial()) MatchPowerUps::Current()->ShieldIsOn();
  } else {
    audio->PlaySound(AudioManager::FreezeSounds, AudioManager::FreezeApply);
  }
  // A shield or a freeze ends here and leaves the roll to be played; a thaw goes on and uses it
  // up.
  if (action != PowerAction::kThaw) return MatchPowerUps::Current()->RaisePendingReveal(actor);

  // The thaw is what the roll was spent on.
  match_.chooser.WithdrawOffers();
  match_.arrows.HideArrowMarkers();
  // Unmark took off the thaw marks alone, so marks of other kinds are cleared here before the turn
  // is given again.
  DisablePowerActOnAllTokens();
  if (!match_.in_tutorial()) match_.turns.GiveTurn_SameTeam();
}

void PowerTargets::Unmark(PowerAction action, Colour actor) {
  bool others_left = false;
  for (const Ref<TokenScript>& token : match_.AllTokens()) {
    if (token->poweract() == action) token->DisablePowerTake();
    // Read after the marks of this kind are taken off, so it finds the other kinds: with a freeze
    // mark left after a shield tap, the actor's flag stays up.
    others_left |= token->poweract() != PowerAction::kNone;
  }
  allowtoPower_[actor] = others_left;
}

void PowerTargets::DisablePowerActOnAllTokens() {
  for (const Ref<TokenScript>& token : match_.AllTokens()) token->DisablePowerTake();
  allowtoPower_ = {};
}

}  // namespace kestrune
