#include "ui/kit.h"

#include "desktop/render/offscreen.h"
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

// Decoration stands still under a dialog, and under a stack of them whatever the pointer does, and goes on from where
// it stood once the last one closes.
TEST_F(Kit, AmbientTimeStandsStillWhileADialogIsShown) {
  // How far ambient time moved over ten frames, each drawn as the window would.
  const auto moved = [&] {
    const Instant before = Time::Now(Timeline::kAmbient);
    for (int frame = 0; frame < 10; ++frame) {
      RunFrames();
      device.Draw();
    }
    return Time::Now(Timeline::kAmbient) - before;
  };
  EXPECT_GT(moved(), 0) << "with no dialog";
  const kit::DialogParts lower = kit::Dialog(canvas, "Lower", "Lower", {900, 600});
  device.Draw();
  EXPECT_EQ(moved(), 0) << "under a dialog";
  const kit::DialogParts upper = kit::Dialog(canvas, "Upper", "Upper", {600, 400});
  device.Draw();
  Send(input::PointerMoved{kMiddle + Vec2(10, 0)});
  EXPECT_EQ(moved(), 0) << "under two dialogs, after a touch";
  upper.root->Destroy();
  EXPECT_EQ(moved(), 0) << "under the lower dialog";
  lower.root->Destroy();
  EXPECT_NEAR(moved(), 9 * kFrame, 1e-4) << "once the last dialog closed, from where it stood";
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

// Greyed, a button of any hue is as dark as any other, so that its pale caption reads on the light gold one too.
TEST_F(Kit, DisabledButtonsOfEveryHueGreyToOneDepth) {
  constexpr glm::ivec2 kPicture = glm::ivec2(Screen::kLayout) / 4;
  constexpr kit::Hue kHues[] = {kit::Hue::kGold, kit::Hue::kGreen, kit::Hue::kBlue, kit::Hue::kRed,
                                kit::Hue::kPurple};
  std::vector<Ref<Button>> buttons;
  for (int i = 0; i < std::ssize(kHues); ++i) {
    buttons.push_back(kit::TextButton(canvas, "Button", "", kHues[i], "", {300, 120}));
    buttons.back()->node().SetPosition(-700 + 350 * i, 0);
    buttons.back()->SetInteractable(false);
  }
  RunFor(1);
  Offscreen offscreen{kPicture};
  const Bitmap picture = offscreen.renderer.Capture(device.Draw(), kPicture);
  std::vector<float> greys;
  for (const Ref<Button>& button : buttons) {
    // Below the gloss at the top of the face, and above its lip.
    const Vec2 point = button->node().WorldRect().centre() - Vec2(0, 14);
    const Rgba seen = picture.ColourAt(static_cast<int>(point.x) / 4, kPicture.y - 1 - static_cast<int>(point.y) / 4);
    greys.push_back((seen.r + seen.g + seen.b) / 3);
  }
  const auto [darkest, lightest] = std::ranges::minmax(greys);
  EXPECT_LT(lightest - darkest, 0.06f) << testing::PrintToString(greys);
  EXPECT_LT(lightest, 0.5f) << "under a caption of light grey";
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
