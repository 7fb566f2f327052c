#include "game/tutorial/custom_ai_controller.h"

#include "game/match/control_manager.h"

namespace kestrune {

void CustomAIController::AITakeTurn(int dicenumber, int tokenindex) {
  if (dicenumber < 1 || dicenumber > kSix) throw std::out_of_range(fmt::format("a die has no {}", dicenumber));
  ControlManager& match = Match();
  match.Token(Colour::kYellow, tokenindex);  // Throws for a token that Yellow does not have.
  match.dice.TakeNumber(dicenumber);
  match.seats.ShowTumble(Colour::kYellow);
  Run(AITakeTurnSequence(tokenindex));
}

// The value is read again at the move, so a later call changes what this one moves by.
Routine CustomAIController::AITakeTurnSequence(int tokenindex) {
  co_await Wait(kFaceAfter);
  ControlManager& match = Match();
  match.seats.ShowFace(Colour::kYellow, match.dice.DiceNumber);
  co_await Wait(kMoveAfter);
  TokenScript& token = match.Token(Colour::kYellow, tokenindex);
  token.CanTakeTurnOnline(false);  // On offer, so that it takes the move, but not for a tap.
  token.PlayerAllowtoTakeTurn();
}

void CustomAIController::Giveturn() const { Match().turns.GiveTurn(Colour::kYellow); }

}  // namespace kestrune
