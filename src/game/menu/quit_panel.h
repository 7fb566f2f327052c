// Asks whether to leave the game. Leaving saves the player's records to the cloud first, but waits for that only so
// long: a server that does not answer must not keep the game open.
#pragma once

#include "engine/widgets/button.h"
#include "game/menu/panel_stack.h"

namespace kestrune {

class QuitPanel : public Owner {
 public:
  struct View {
    Ref<Node> quitPanel;
    Ref<Button> quit, stay;
  };

  static constexpr Seconds kLongestSaveWait = 3;

  QuitPanel(Owner& whole, View view, PanelStack& stack);

  void QuitGame(bool quit);
  bool quitting() const { return quitting_; }

 private:
  void End();

  View view_;
  PanelStack& stack_;
  bool quitting_ = false;
};

}  // namespace kestrune
