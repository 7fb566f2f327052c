// The match once its room is closed: it waits for the devices to be ready, hands out the turns, rolls the dice, offers
// and makes the moves, counts the skips, kicks on the fourth, plays the server's own seat, and ends the match. Every
// step waits for the devices to show the last one: they acknowledge nothing, and a turn message snaps their tokens.
#pragma once

#include "rules/biased_die.h"
#include "server/referee/power_ups.h"
#include "server/referee/table.h"

namespace kestrune::server {

class TurnFlow {
 public:
  // What the devices take to show each thing, and a margin for the network.
  static constexpr double kDiceSeconds = 0.3, kSquareSeconds = 0.3, kCaptureSeconds = 4.3, kGrantSeconds = 1.95,
                          kThawSeconds = 1, kNoMoveSeconds = 1.3, kMarginSeconds = 0.5;
  // A device starts its turn's clock when the turn reaches it, so a tap in its last moment is still in time here.
  static constexpr double kLateTapSeconds = 1;
  // The skip that costs a seat its place.
  static constexpr int kKickingSkip = 4;

  explicit TurnFlow(Table& table) : table_(table) {}

  void Ready(UserId user, int level);
  // Answered when nothing is moving, and only once however often it is asked: the whole match, and then the turn so
  // far, so that a device that was away or late can play on.
  void AskForState(UserId user);
  void Roll(UserId user);
  void Choose(UserId user, int token);
  // `colour` is the colour index of the seat on turn.
  void Skip(UserId user, int colour);
  void UsePowerUp(UserId user, const PowerUpUse& use);
  // The seat is gone for good: it left, its link stayed down, or it was kicked.
  void Depart(Seat& seat);
  void Tick();
  // When the next tick could change anything, unless something else happens first.
  double Due() const;

 private:
  Seat* OnTurn(UserId user);
  void HandOut();
  void BeginTurn(Colour colour, bool double_turn);
  void RollFor(Seat& seat);
  void Move(int token);
  void Forfeit();
  void Kick(Seat& seat);
  void AfterMove();
  void EndMatch();
  void PlayForServer(Seat& seat);
  void AnswerStateRequests();

  Table& table_;
  PerColour<BiasedDie> dice_;
  bool server_used_power_up_ = false;  // Its pause before the roll is over.
};

}  // namespace kestrune::server
