// The four dice. Each hand-out invites one tap; offline the roll follows a moment later, and online the tap only asks
// the game server for a number.
#pragma once

#include <optional>

#include "engine/owner.h"
#include "rules/biased_die.h"

namespace kestrune {

class ControlManager;

class Dice : public Owner {
 public:
  explicit Dice(ControlManager& match);

  void Invite(Colour colour);
  // The invitation lapses.
  void Withdraw();
  bool invites(Colour colour) const { return invited_ == colour; }

  // A tap on that colour's die, by a person or the computer.
  void DiceRoll(Colour colour);

  int DiceNumber = 1;  // The last roll.
  // Where the numbers come from. A test may load the dice.
  BiasedDie::Draw draw;

 private:
  bool IsBlocked(Colour colour) const;
  void DiceRollAction(Colour colour);

  ControlManager& match_;
  PerColour<BiasedDie> dice_;
  std::optional<Colour> invited_;
};

}  // namespace kestrune
