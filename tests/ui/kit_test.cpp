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
