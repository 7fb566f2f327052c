// What the match asks of the tutorial's script, which lies above it and plays a match of its own: the number that Red
// rolls, the enemy token that the script moves in the computer's place, and whether it has said its last line. The
// tutorial's director plugs itself in when it wakes.
#pragma once

#include <optional>

#include "game/plugged.h"

namespace kestrune {

class TutorialScript : public Plugged<TutorialScript> {
 public:
  virtual int ScriptedRoll() const = 0;
  // The index among the computer's candidates, once; none when the script leaves the choice to the computer.
  virtual std::optional<int> EnemyTokenToControl() const = 0;
  virtual void EnemyTokenControlled() = 0;
  virtual bool ended() const = 0;

 protected:
  ~TutorialScript() = default;
};

}  // namespace kestrune
