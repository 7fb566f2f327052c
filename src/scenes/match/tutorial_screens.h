// The tutorial's screen over the match: the dark overlay with its hole, the guide and the dialog box, the pointer, and
// the skip and voice buttons, on a canvas of its own above everything else of the match. Outside the tutorial the
// director hides it.
#pragma once

#include "game/tutorial/tutorial_manager.h"

namespace kestrune {

struct TutorialScreen {
  Ref<Node> overlay;
  Spotlight::View spotlight;
  GuideCharacter::View guide;
  Ref<ClickAnimator> clickGuide;
  Ref<Button> skipbtn, voiceTogglebtn;
  Sprite voiceOn, voiceOff;
};

TutorialScreen AddTutorialScreen(Node& root);

}  // namespace kestrune
