// The pause sheet, the help page and the card that asks before leaving. Offline the game stops while the sheet or the
// card is open; online it goes on. They move in real time, and each movement ends the one before it.
#pragma once

#include "engine/widgets/button.h"

namespace kestrune {

class PauseMenu : public Owner {
 public:
  struct View {
    Ref<Button> pause;
    Ref<Node> pausePanel, sheet;
    Ref<Button> resume, help, quit;
    Ref<Node> tutorialPage;
    Ref<Button> closeHelp;
    Ref<Node> quitPanel, quitCard;
    Ref<Button> stay;
  };

  PauseMenu(Owner& whole, const View& view);

  void OpenPausePanel();
  void ClosePausePanel();
  void OpenQuitPanel();
  void CloseQuitPanel();
  void ShowTutorial(bool is_show) const;

  // Closes what is on top, or opens the sheet.
  void OnBackKey();
  // For when the match is over: everything closes at once, and for good.
  void Retire();

 private:
  void EndMovement();
  void StopGameWhenOpen();

  const View& view_;
  Job movement_;
  bool closing_ = false;
};

}  // namespace kestrune
