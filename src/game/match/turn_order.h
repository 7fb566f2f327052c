// Whose turn it is. Offline this decides who plays next, honouring double turns and frozen homes, and ends the match
// when a colour has all its tokens home. Online, and in the tutorial, it only hands out the turns it is told to.
#pragma once

#include <optional>

#include "engine/owner.h"
#include "rules/colour.h"

namespace kestrune {

class ControlManager;

class TurnOrder : public Owner {
 public:
  explicit TurnOrder(ControlManager& match);

  // Nothing before the first turn.
  std::optional<Colour> whoseTurn() const { return whoseTurn_; }

  // Hands the turn to whoever plays next, as soon as no power-up animation is playing.
  void DecideTurn();
  // Also for another roll by the same colour, which is a turn of its own only when `new_turn` says so.
  void GiveTurn(Colour colour, bool new_turn = false);
  void GiveTurn_SameTeam() { GiveTurn(whoseTurn_.value()); }
  // Hands out again the turn at which a match was saved. What that hand-out did to the board is not done twice.
  void ResumeTurn(Colour colour, bool slots_usable);

  // The colour on turn loses it: its time ran out, or it pressed its skip button. Online the server then says who is
  // next.
  void ForfeitTurn();
  void SkipTurnKnowlingly(Colour colour);
  void desableDoubleTurn(Colour colour);

  // A token of that colour has arrived.
  void UpdateFinalState(Colour colour);
  // How many of the colour's tokens have arrived, as the server or the tutorial's script says.
  void SetFinalState(Colour colour, int home) { finalState_[colour] = home; }
  // The colour loses its next turn, and its home freezes over.
  void FreezeHome(Colour colour);
  // The home thaws, and the colour plays its next turn.
  void ThawHome(Colour colour);
  void MarkPowerUpUsed() { powerUpUsed_ = true; }
  // No more turns are handed out.
  void MarkGameOver() { gameOver_ = true; }
  // As a match was saved.
  void Restore(const PerColour<int>& final_state, const PerColour<bool>& frozen, bool power_up_used);

 private:
  void SkipFrozenHomes();
  void BeginTurn(Colour colour, bool slots_usable, bool resumed);
  void CountShieldRounds(Colour colour, bool counts);
  void Gameover(Colour winner);
  // The next colour that takes part, from that one on.
  Colour PlayingFrom(Colour colour) const;

  ControlManager& match_;
  std::optional<Colour> whoseTurn_;
  Colour next_ = Colour::kRed;  // Where the search for the next ordinary turn begins.
  PerColour<int> finalState_;
  PerColour<bool> baseFreezed_;
  bool gameOver_ = false;
  bool powerUpUsed_ = false;

 public:
  const PerColour<int>& FinalState = finalState_;     // How many have.
  const PerColour<bool>& BaseFreezed = baseFreezed_;  // Loses its next turn.
  const bool& finalGameoverState = gameOver_;
  const bool& hasUsedPowerUpThisTurn = powerUpUsed_;
};

}  // namespace kestrune
