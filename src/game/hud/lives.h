// Each colour's three lives. A skipped turn costs one, and whichever colour skips a fifth time has this whole device
// put out of the match. The game server's kick is shown on the same panel.
#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "rules/colour.h"

namespace kestrune {

class Lives : public Owner {
 public:
  struct View {
    Sprite lostlivesprite;
    Ref<Node> kickPanel;
    Ref<Label> kickmsg;
  };

  Lives(Owner& whole, const View& view);

  void UpdateLivesUI() const;

  PerColour<int> turnSkipCount;

 private:
  void OnTurnSkip(Colour colour);
  void KickedFromRoom(const std::string& msg);

  const View& view_;
};

}  // namespace kestrune
