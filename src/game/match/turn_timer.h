// The time that the colour on turn has to roll, and then to choose. It runs from each hand-out until a token is chosen,
// and stands still while a power-up animation holds it. Offline, a turn whose time runs out is forfeited.
#pragma once

#include <memory>

#include "engine/time.h"

namespace kestrune {

class ControlManager;

class TurnTimer {
 public:
  // Holds the timer, and the next turn decision, for as long as any copy of it lives.
  using Hold = std::shared_ptr<void>;

  explicit TurnTimer(ControlManager& match) : match_(match) {}

  void Restart();
  void Refill();
  void Stop() { pauseTurnTimer_ = true; }
  void Advance();

  Hold HoldForAnimation();
  bool isPowerUpAnimationPlaying() const { return !hold_.expired(); }

  bool running() const { return !pauseTurnTimer_ && !isPowerUpAnimationPlaying(); }
  Seconds remaining() const { return fill_ * waitTime; }

  // The length of a turn, as the game server sets it.
  void SetWaitTime(Seconds seconds) { waitTime_ = seconds; }
  const Seconds& waitTime = waitTime_;

 private:
  void SetFill(float fill);

  ControlManager& match_;
  bool pauseTurnTimer_ = true;
  std::weak_ptr<void> hold_;
  float fill_ = 1;
  Seconds waitTime_ = 15;
};

}  // namespace kestrune
