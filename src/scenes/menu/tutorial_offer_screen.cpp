/*
 * Builds the hidden dialog that offers the tutorial match, for TutorialOffer to show and act on.
 */
#include "scenes/menu/menu_screens.h"

namespace kestrune::menu {

using kit::At;
using kit::Hue;

TutorialOffer::View AddTutorialOffer(Node& canvas) {
  const kit::DialogParts dialog = kit::Dialog(canvas, "LearnToPlay", "Learn to Play?", {1100, 800});
  Node& card = *dialog.card;
  // The banner is drawn at 16:9.
  At(0, 116, kit::Picture(card, "Banner", Sprite("tutorial/tutorial_banner"), {576, 324}));
  At(0, -128,
     kit::Text(card, "Text", "A short match against the computer shows you the dice, the tokens and the power-ups.",
               {920, 110}, theme::Body(40)));
  Button& later = At(-230, -290, kit::TextButton(card, "NotNow", "Not now", Hue::kPurple, "close"));
  Button& play = At(230, -290, kit::TextButton(card, "Play", "Play", Hue::kGreen, "play"));
  // The order is panel, play, later, though `later` is built first. Both buttons have the same
  // type, so exchanging them would compile and swap their meanings.
  return {dialog.root->SetActive(false), play, later};
}

}  // namespace kestrune::menu
