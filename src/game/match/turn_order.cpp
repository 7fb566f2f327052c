/*
 * Chooses the colour to play and hands it the turn. DecideTurn settles who is next and calls
 * GiveTurn, which works out whether this is a new turn or another roll, and BeginTurn then clears
 * the old turn's offers and sets up seat, dice and timer. ForfeitTurn closes a turn early and,
 * offline, leads back to DecideTurn. The place in the order is kept apart from the colour on turn,
 * so extra rolls do not shift it.
 */
#include "game/match/turn_order.h"

#include "engine/host.h"
#include "game/audio/audio_manager.h"
#include "game/match/control_manager.h"
#include "game/match/freeze_base.h"
#include "game/match/match_power_ups.h"
#include "game/match/resume_snapshot.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kRetryDelay = 0.5f;

void Vibrate() {
  if (AudioManager::Instance()->is_vibrate) CurrentHost().Vibrate();
}

}  // namespace

TurnOrder::TurnOrder(ControlManager& match) : Owner(PartOf{match}), match_(match) {}

void TurnOrder::DecideTurn() {
  if (match_.timer.isPowerUpAnimationPlaying()) {
    // Starts over from the top each time, so everything below is judged as it stands once the
    // animation is over.
    After(kRetryDelay, [this] { DecideTurn(); });
    return;
  }
  if (finalGameoverState) return;

  if (whoseTurn_ && MatchPowerUps::Current()->HasDoubleTurn(*whoseTurn_)) {
    // Ended before the turn is given, so it buys one extra turn. next_ is not touched, and the
    // order later goes on where it was.
    desableDoubleTurn(*whoseTurn_);
    if (!match_.in_tutorial()) GiveTurn_SameTeam();
    return GameManager::Instance()->ReportDailyTask(DailyTaskType::UseDoubleDicePowerUp);
  }
  SkipFrozenHomes();
  const Colour due = PlayingFrom(next_);
  // Moved on before the turn begins. If Red is due, the next search starts at the colour after
  // Red, even if that one takes no part.
  next_ = ColourAfter(due);
  GiveTurn(due);
}

// One pass from Red to Blue. So a frozen Red that falls due only because Blue was skipped does play.
void TurnOrder::SkipFrozenHomes() {
  for (const Colour colour : kColours) {
    // Only a frozen colour that is due now is skipped and thawed. The others stay frozen until
    // their turn comes.
    if (!BaseFreezed[colour] || PlayingFrom(next_) != colour) continue;
    next_ = ColourAfter(colour);
    baseFreezed_[colour] = false;
    match_.House(colour).Unfreeze();
    if (PlayingFrom(next_) == match_.setup.myTeam)
      GameManager::Instance()->ReportDailyTask(DailyTaskType::UseFreezePowerUp);
  }
}

Colour TurnOrder::PlayingFrom(Colour colour) const {
  // Starts at 0 places, so the colour itself is the first candidate, and one full round is enough
  // to find any player.
  for (int places = 0; places < kColourCount; ++places) {
    if (match_.setup.whosePlaying[ColourAfter(colour, places)]) return ColourAfter(colour, places);
  }
  throw std::logic_error("no colour takes part in the match");
}

void TurnOrder::GiveTurn(Colour colour, bool new_turn) {
  match_.arrows.HideArrowMarkers();
  if (finalGameoverState) return;
  // Read before BeginTurn overwrites whoseTurn_. Before the first turn that is empty and differs
  // from every colour, so the first hand-out counts as new.
  const bool new_colour = new_turn || colour != whoseTurn_;
  if (new_colour) powerUpUsed_ = false;
  BeginTurn(colour, new_colour, false);
  // Called even when the round does not count, since AgeShield also checks the limit. Online,
  // rounds arrive through SyncShieldRounds.
  CountShieldRounds(colour, new_colour && !match_.setup.online() && match_.dice.DiceNumber != kSix);
  if (match_.in_tutorial() && colour == match_.setup.myTeam) match_.tutorial.OnMyTurn();
  // Comes last, so that the save holds the turn just begun.
  if (match_.runs_itself()) SaveRejoinGameData(match_);
}

void TurnOrder::ResumeTurn(Colour colour, bool slots_usable) {
  // Restore does not bring back the place in the order, so it is derived from the colour on turn.
  next_ = ColourAfter(colour);
  BeginTurn(colour, slots_usable, true);
}

void TurnOrder::BeginTurn(Colour colour, bool slots_usable, bool resumed) {
  const MatchSetup& setup = match_.setup;
  match_.chooser.WithdrawOffers();
  match_.targets.DisablePowerActOnAllTokens();
  ControlManager::Whoseturn(colour);
  // Still means the previous colour, so this has to precede the assignment below.
  if (whoseTurn_) match_.seats.ToggleMyDiceButton(*whoseTurn_, true);
  MatchPowerUps::Current()->SetSlotsInteractable(colour, slots_usable);
  whoseTurn_ = colour;

  if (setup.gameMode == MatchMode::kComputer && !setup.UserTeam[colour]) match_.computer.CheckForTeam(colour, !resumed);
  ControlManager::OnAnyPlayerTurn(colour);
  if (setup.UserTeam[colour]) {
    Vibrate();
    ControlManager::OnMyPlayerTurn();
  }
  match_.seats.ShowTurn(colour);
  match_.dice.Invite(colour);
  // The timer shows its fill at the seat of whoseTurn_, which must be the new colour by now.
  match_.timer.Restart();
}

void TurnOrder::CountShieldRounds(Colour colour, bool counts) {
  for (const Ref<TokenScript>& token : match_.TokensOf(colour)) token->AgeShield(counts);
}

void TurnOrder::ForfeitTurn() {
  // The next hand-out may have to wait for an animation, and until then nothing more may be done with this turn.
  match_.timer.Stop();
  match_.dice.Withdraw();
  match_.chooser.WithdrawOffers();
  match_.targets.DisablePowerActOnAllTokens();
  // There must be a colour on turn: value() throws before the first hand-out.
  MatchPowerUps::Current()->SetSlotsInteractable(whoseTurn_.value(), false);
  ControlManager::OnTurnSkip(*whoseTurn_);
  match_.arrows.HideArrowMarkers();
  // Handing the turn on here would thaw a frozen home or spend a double turn that the server still holds.
  if (!match_.setup.online()) DecideTurn();
}

void TurnOrder::SkipTurnKnowlingly(Colour colour) {
  // A skip from a colour that is not on turn is dropped, so a late press cannot cost the next
  // player a turn.
  if (colour != whoseTurn_) return;
  if (match_.setup.online()) MultiplayerManager::Instance()->SendTurnSkipToServer(ColourIndex(match_.setup.myTeam));
  Log::Debug("Skipping turn");
  Vibrate();
  ForfeitTurn();
}

void TurnOrder::FreezeHome(Colour colour) {
  baseFreezed_[colour] = true;
  match_.House(colour).FreezeTheBase();
}

void TurnOrder::ThawHome(Colour colour) {
  match_.House(colour).Unfreeze();
  baseFreezed_[colour] = false;
}

void TurnOrder::Restore(const PerColour<int>& final_state, const PerColour<bool>& frozen, bool power_up_used) {
  finalState_ = final_state;
  baseFreezed_ = frozen;
  powerUpUsed_ = power_up_used;
}

void TurnOrder::desableDoubleTurn(Colour colour) { MatchPowerUps::Current()->EndDoubleTurn(colour); }

void TurnOrder::UpdateFinalState(Colour colour) {
  // Online the count is left alone, as it comes in through SetFinalState. Offline the match ends
  // at exactly the last token of a colour.
  if (!match_.setup.online() && ++finalState_[colour] == kTokensPerColour) Gameover(colour);
}

void TurnOrder::Gameover(Colour winner) {
  Log::Debug("Final State reached by Team {}", TeamNumber(winner));
  Log::Debug("{}is a winner", TeamNumber(winner));
  // The tutorial's scripted win is no end of the match that the player may have saved.
  if (!match_.in_tutorial()) GameManager::Instance()->DeleteRejoinGameData();
  // Set before the event goes out, so that a listener asking for another turn gets none.
  gameOver_ = true;
  ControlManager::OnGameOver(winner);
}

}  // namespace kestrune
