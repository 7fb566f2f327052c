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

  PerColour<int> FinalState;    // How many have.
  PerColour<bool> BaseFreezed;  // Loses its next turn.
  bool finalGameoverState = false;
  bool hasUsedPowerUpThisTurn = false;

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
};

}  // namespace kestrune
