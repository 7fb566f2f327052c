#include "ui/kit.h"

#include "support/interface_test.h"

namespace kestrune {
namespace {

using Kit = InterfaceTest;

TEST_F(Kit, ExactlyOneTabIsOn) {
  const auto tabs = kit::Tabs(canvas, "Tabs", {"Left", "Middle", "Right"}, 900);
  for (int click = 0; click < 2; ++click) {
    Click();
    EXPECT_TRUE(!tabs[0]->on() && tabs[1]->on() && !tabs[2]->on());
  }
}

TEST_F(Kit, ADialogKeepsClicksFromWhatLiesBehindIt) {
  Button& behind = kit::TextButton(canvas, "Behind", "Behind", kit::Hue::kGold);
  behind.node().SetPosition(700, 0);
  behind.SetAction([] { ADD_FAILURE(); });
  const Toggle& inside = kit::Switch(*kit::Dialog(canvas, "Dialog", "Title", {600, 400}).card, "Switch", false);
  Click(kMiddle + Vec2(700, 0));
  Click();
  EXPECT_TRUE(inside.on());
}

// A dialog's close button stays on its card, over nothing that shows round it, and clear of its title, however narrow.
TEST_F(Kit, ADialogsCloseButtonIsOnItsCardAndClearOfItsTitle) {
  for (const float width : {760.f, 900.f, 1040.f, 1780.f}) {
    const kit::DialogParts dialog = kit::Dialog(canvas, "Dialog", "Leave the Match?", {width, 500});
    const Rect close = kit::CloseButton(*dialog.card).node().WorldRect(), card = dialog.card->WorldRect();
    EXPECT_EQ(close.Intersection(card), close) << width;
    EXPECT_TRUE(close.Intersection(dialog.card->Find("Ribbon")->WorldRect()).empty()) << width;
    dialog.root->Destroy();
  }
}

TEST_F(Kit, AButtonSinksInAPausedGameAndIsNotLeftSunkByBeingHidden) {
  Time::SetScale(0);
  Node& button = kit::TextButton(canvas, "Resume", "Resume", kit::Hue::kGreen).node();
  const Ref<Node> face = button.Find("Face");
  Send(input::PointerPressed{kMiddle});
  RunFor(2 * theme::kResponse);
  EXPECT_LT(face->position().y, 0);

  button.SetActive(false);
  RunFor(2 * theme::kResponse);
  EXPECT_EQ(face->position().y, 0);
  EXPECT_EQ(face->scale().x, 1);
}

}  // namespace
}  // namespace kestrune
