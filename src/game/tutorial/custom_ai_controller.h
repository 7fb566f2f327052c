// The tutorial's opponent. Yellow does not play by itself in the tutorial: each call plays one scripted turn, a roll of
// the given value shown as the computer's is, and then the move of the given token. Its waits are in game time.
#pragma once

#include "engine/behaviour.h"
#include "engine/routine.h"

namespace kestrune {

class CustomAIController final : public Behaviour {
 public:
  static constexpr Seconds kFaceAfter = 1, kMoveAfter = 0.3f;

  // Yellow should have the turn. Returns at once; the token moves 1.3 s of game time later.
  void AITakeTurn(int dicenumber, int tokenindex);
  Routine AITakeTurnSequence(int tokenindex);
  void Giveturn() const;
};

}  // namespace kestrune
