// What the board offers the tutorial's script: events to wait for, and ways to narrow the player's choice.
#pragma once

#include "engine/event.h"

namespace kestrune {

class ControlManager;
class TokenScript;

class TutorialHooks {
 public:
  explicit TutorialHooks(ControlManager& match) : match_(match) {}

  // Only in the tutorial.
  Event<> OnMyTurn;
  Event<> OnDiceRollCompleteAction;  // Red's face is shown, and no token offered yet.
  Event<> OnTokenSelectionAction;    // The player's token sets off, or anyone's leaves its base.
  Event<int> OnMyTokenSelectionWithIndexAction;
  Event<> OnMyTokenRunComplete;
  Event<> OnEnemyTokenRunComplete;
  // In any match: any other token sets off.
  Event<> OnEnemyTokenChoose;
  Event<int> OnEnemyTokenSelectionWithIndexAction;
  Event<> OnAnyTokenKillDone;

  // Marks all of Red's tokens, but lets only that one be tapped.
  void ChooseParticularToken(int index) const;
  void AllowPlayerToTouchTT(bool canTouch) const;

  // For the tokens.
  void OnTutorialMyTokenChoose() const;
  void TokenChosen(const TokenScript& token) const;
  void TokenStopped(const TokenScript& token) const;

 private:
  ControlManager& match_;
};

}  // namespace kestrune
