/*
 * Runs a dial down from 1 to 0 in waitTime seconds, shows it at the seat on turn, and forfeits the
 * turn at 0 if the match runs itself.
 */
#include "game/match/turn_timer.h"

#include "game/match/control_manager.h"

namespace kestrune {

void TurnTimer::Restart() {
  Refill();
  pauseTurnTimer_ = false;
}

void TurnTimer::Refill() { SetFill(1); }

void TurnTimer::Advance() {
  if (match_.turns.finalGameoverState || !running()) return;
  if (waitTime == 0) return Log::Error("waitTime is zero. Division by zero is not allowed.");
  // With a waitTime of 10, a frame of 0.5 seconds takes off 0.05. SetFill clamps the result, so
  // the test for exactly 0 below is reached.
  SetFill(fill_ - Time::Delta() / waitTime);
  if (fill_ == 0 && match_.runs_itself()) match_.turns.ForfeitTurn();
}

TurnTimer::Hold TurnTimer::HoldForAnimation() {
  // Overlapping animations share one hold, which lasts until the last of them lets go.
  Hold hold = hold_.lock();
  if (!hold) hold_ = hold = std::make_shared<bool>();
  return hold;
}

void TurnTimer::SetFill(float fill) {
  fill_ = Clamp01(fill);
  if (const auto colour = match_.turns.whoseTurn()) match_.seats.ShowTimeLeft(*colour, fill_, remaining());
}

}  // namespace kestrune
