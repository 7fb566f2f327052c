// The choice after a roll. It offers the tokens that may move; moves a lone one by itself; lets the computer pick, or
// waits for a person's tap; and passes the turn when there is nothing to move.
#pragma once

#include <vector>

#include "game/match/token_script.h"

namespace kestrune {

class ControlManager;

class MoveChooser : public Owner {
 public:
  explicit MoveChooser(ControlManager& match);

  void OptionToDo(Colour colour);
  // Each frame. True if a tap chose a token.
  bool WatchForTap();

  // One of that colour's tokens has been chosen.
  void DisableAllTokenTurn(Colour colour);
  void WithdrawOffers();

  // Whether a tap on an offered token counts.
  void AllowTouch(bool allow) { allowTouch_ = allow; }
  const bool& allowTouch = allowTouch_;

 private:
  struct Choice {
    std::vector<Ref<TokenScript>> candidates;
    Ref<TokenScript> autoTurn;  // Moves if there is only one.
    bool thawed = false;        // The computer spent its roll on that.
  };

  Choice Offer(Colour colour);
  void ChooseForComputer(const Choice& choice);
  Routine AITokenTurnWithDelay(Ref<TokenScript> token, std::vector<Ref<TokenScript>> candidates);
  void Move(TokenScript& token);

  ControlManager& match_;
  bool allowTouch_ = false;
};

}  // namespace kestrune
