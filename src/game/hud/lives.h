// Each colour's three lives. A skipped turn costs one, and whichever colour skips a fifth time has this whole device
// put out of the match. The game server's kick is shown on the same panel.
#pragma once

#include <string>

#include "engine/routine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "rules/colour.h"

namespace kestrune {

class Lives : public Owner {
 public:
  struct View {
    Sprite lostlivesprite;
    Ref<Node> kickPanel;
    Ref<Label> kickmsg;
    Ref<Button> leave;  // The kick panel's way out.
  };

  // How long the way out waits before it answers.
  static constexpr Seconds kTimeToRead = 2;

  Lives(Owner& whole, const View& view);

  void UpdateLivesUI() const;

  PerColour<int> turnSkipCount;

 private:
  void OnTurnSkip(Colour colour);
  void KickedFromRoom(const std::string& msg);
  Routine LetLeaveAfterReading();

  const View& view_;
  Job reading_;
};

}  // namespace kestrune
