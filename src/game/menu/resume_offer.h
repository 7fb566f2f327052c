// Offers to go back to the match on this device that was left unfinished, when one is stored. Resuming costs nothing;
// declining forgets the stored match.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "game/menu/menu_shell.h"

namespace kestrune {

class PanelStack;

class ResumeOffer : public Owner {
 public:
  struct View {
    Ref<Node> rejoinGamePanel;
    Ref<Label> details;
    Ref<Button> resume, discard;
  };

  ResumeOffer(Owner& whole, MenuShell& shell, View view, PanelStack& stack);

  // Shows the offer if there is something to resume.
  void Offer();
  // Only for a signed-in player, like every match, or its prize would find no wallet.
  void ReJoinGame();
  void CloseRejoinPanel();

 private:
  MenuShell& shell_;
  View view_;
  PanelStack& stack_;
};

}  // namespace kestrune
