// What the board asks of the tutorial's director while the tutorial runs.
#pragma once

#include "engine/behaviour.h"

namespace kestrune {

class TutorialManager final : public Single<TutorialManager> {
 public:
  int DiceNumber = 6;  // What Red rolls.
  // Makes the computer move that token in place of its own choice, once.
  bool cancontroEnemyTokenindex = false;
  int enemyTokenindexToControl = 0;

 private:
  void Awake() override { BecomeInstance(); }
};

}  // namespace kestrune
