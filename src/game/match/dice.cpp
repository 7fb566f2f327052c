/*
 * Turns an invited tap into a roll and hands the result on. Invite opens the invitation, DiceRoll
 * uses it up, and DiceRollAction then draws the number, shows the face and lets the MoveChooser
 * act on it. Online the path ends at the request to the server, and the number arrives through
 * TakeNumber.
 */
#include "game/match/dice.h"

#include "engine/random.h"
#include "game/match/control_manager.h"
#include "game/match/match_power_ups.h"
#include "game/match/tutorial_script.h"
#include "game/online/multiplayer_manager.h"

namespace kestrune {
namespace {

constexpr Seconds kTumble = 0.3f;

}  // namespace

Dice::Dice(ControlManager& match)
    : Owner(PartOf{match}), match_(match), draw_([](int low, int high) { return Rng().Range(low, high); }) {}

void Dice::Invite(Colour colour) {
  invited_ = colour;
  match_.seats.InviteRoll(colour);
}

void Dice::Withdraw() {
  // The exchange empties the invitation first, so a second call finds nothing to hide.
  if (invited_) match_.seats.HidePrompts(*std::exchange(invited_, std::nullopt));
}

void Dice::DiceRoll(Colour colour) {
  // A tap refused here leaves the invitation open, since Withdraw comes after the check. Once past
  // it, a second tap finds no invitation and rolls nothing.
  if (!invites(colour) || IsBlocked(colour) || match_.turns.finalGameoverState) return;
  Withdraw();
  MatchPowerUps::Current()->SetSlotsInteractable(colour, false);
  if (match_.turns.whoseTurn() != colour) return;

  match_.seats.ShowTumble(colour);
  match_.timer.Refill();
  if (match_.setup.online()) {
    if (colour == Colour::kRed) Log::Debug("sending diceroll to server");
    MultiplayerManager::Instance()->SendDiceNumberToServer(DiceNumber);
  } else {
    After(kTumble, [this, colour] { DiceRollAction(colour); });
  }
}

// The others wait while Red's missile flies, and in the tutorial the script rolls for Yellow.
bool Dice::IsBlocked(Colour colour) const {
  if (colour == Colour::kRed) return false;
  return MatchPowerUps::Current()->MissileFlying() || (colour == Colour::kYellow && match_.in_tutorial());
}

void Dice::DiceRollAction(Colour colour) {
  const bool scripted = colour == Colour::kRed && match_.in_tutorial();
  const bool on_board =
      std::ranges::any_of(match_.TokensOf(colour), [](const auto& token) { return token->piece().on_board(); });
  diceNumber_ = dice_[colour].Roll(on_board, draw_,
                                   scripted ? std::optional(TutorialScript::Current()->ScriptedRoll()) : std::nullopt);
  // DiceNumber refers to diceNumber_, so this is the number just rolled.
  match_.seats.ShowFace(colour, DiceNumber);
  if (scripted) match_.tutorial.OnDiceRollCompleteAction();
  match_.chooser.OptionToDo(match_.turns.whoseTurn().value());
}

}  // namespace kestrune
