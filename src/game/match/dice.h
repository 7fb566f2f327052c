// The four dice. Each hand-out invites one tap; offline the roll follows a moment later, and online the tap only asks
// the game server for a number.
#pragma once

#include <optional>
#include <utility>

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

  // The number that the game server or the tutorial's script rolled, for the die to show.
  void TakeNumber(int number) { diceNumber_ = number; }
  // Where the numbers come from from now on. A test may load the dice.
  void LoadDraw(BiasedDie::Draw draw) { draw_ = std::move(draw); }

 private:
  bool IsBlocked(Colour colour) const;
  void DiceRollAction(Colour colour);

  ControlManager& match_;
  PerColour<BiasedDie> dice_;
  std::optional<Colour> invited_;
  int diceNumber_ = 1;
  BiasedDie::Draw draw_;

 public:
  const int& DiceNumber = diceNumber_;  // The last roll.
  const BiasedDie::Draw& draw = draw_;
};

}  // namespace kestrune
