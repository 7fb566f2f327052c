/*
 * Turns what tokens do on the board into the events that the tutorial's script waits for, and
 * narrows which token the player may tap. Tokens report through TokenChosen and TokenStopped,
 * which sort each one by its team.
 */
#include "game/match/tutorial_hooks.h"

#include "game/match/control_manager.h"

namespace kestrune {

void TutorialHooks::ChooseParticularToken(int index) const {
  match_.arrows.HideArrowMarkers();  // Those of the offer before, on every token.
  for (const Ref<TokenScript>& token : match_.TokensOf(Colour::kRed))
    token->CanTakeTurnOnline(token->TeamPos() == index);
}

void TutorialHooks::AllowPlayerToTouchTT(bool canTouch) const { match_.chooser.AllowTouch(canTouch); }

void TutorialHooks::OnTutorialMyTokenChoose() const {
  Log::Debug("invoking onmytokenchoose");
  OnTokenSelectionAction();
}

void TutorialHooks::TokenChosen(const TokenScript& token) const {
  // Outside the tutorial the player's own token takes the second branch too, so the enemy events
  // fire for it as well.
  if (match_.in_tutorial() && token.Team() == match_.setup.myTeam) {
    OnTutorialMyTokenChoose();
    Log::Debug("Invoking mannnn");
    OnMyTokenSelectionWithIndexAction(token.TeamPos());
  } else {
    OnEnemyTokenChoose();
    OnEnemyTokenSelectionWithIndexAction(token.TeamPos());
  }
}

void TutorialHooks::TokenStopped(const TokenScript& token) const {
  if (match_.in_tutorial()) (token.Team() == match_.setup.myTeam ? OnMyTokenRunComplete : OnEnemyTokenRunComplete)();
}

}  // namespace kestrune
