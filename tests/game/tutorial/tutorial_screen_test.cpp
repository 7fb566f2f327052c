#include "scenes/match/tutorial_screens.h"

#include "engine/widgets/pointer_router.h"
#include "support/interface_test.h"

namespace kestrune {
namespace {

using OBJECTTYPE = TutorialStep::OBJECTTYPE;

class TutorialScreenTest : public InterfaceTest {
 protected:
  TutorialScreenTest() {
    RunFrames();
    // The pressed finger, told apart from the other whatever the artwork.
    screen.clickGuide->node().Find("Finger")->Get<Image>()->SetSprite(Sprite("pressed"));
  }

  Ref<Node> Target(Vec2 middle) { return canvas.AddChild("Target").Place(anchor::kBottomLeft, middle, Vec2(100)); }
  Rect FingerRect() const { return screen.clickGuide->node().Find("Finger")->WorldRect(); }
  // The finger taps, with the circle round its tip, on the target just inside one of its edges, where a tap answers;
  // its hand reaches away over that edge, and covers less than half of the target.
  void ExpectAtTheNearEdge(const Node& target) const {
    const Rect aim = target.WorldRect(), hand = FingerRect();
    EXPECT_EQ(Finger(), Circle());
    EXPECT_TRUE(aim.Contains(Finger())) << "a tap on the circle misses the target";
    const float inside = std::min({Finger().x - aim.min.x, aim.max.x - Finger().x, Finger().y - aim.min.y});
    EXPECT_TRUE(inside > 0 && inside <= 16) << inside;
    const Vec2 over = hand.Intersection(aim).size();
    EXPECT_LT(over.x * over.y, aim.size().x * aim.size().y / 2) << "the hand hides the target";
    EXPECT_TRUE(hand.max.x > aim.max.x + 60 || hand.min.x < aim.min.x - 60 || hand.min.y < aim.min.y - 60)
        << "it reaches away";
  }
  Vec2 Finger() const { return Vec2(screen.clickGuide->node().Find("Finger")->WorldPosition()); }
  Vec2 Circle() const { return Vec2(screen.clickGuide->node().Find("Circle")->WorldPosition()); }
  bool FingerShown() const { return screen.clickGuide->node().Find("Finger")->shown(); }
  bool Pressed() const {
    const Image& finger = *screen.clickGuide->node().Find("Finger")->Get<Image>();
    return finger.shown_sprite() == finger.sprite();
  }

  TutorialScreen screen = AddTutorialScreen(Scenes().root());
  Node& director = NewNode("Director");
  ClickAnimator& pointer = *screen.clickGuide;
};

TEST_F(TutorialScreenTest, TheGuideSlidesInBeforeItsDialogShowsAndHidingItClearsTheText) {
  GuideCharacter guide(director, screen.guide);
  const Node& character = *screen.guide.character;
  EXPECT_LE(character.Find("Figure")->WorldRect().max.x, 0);  // Out of sight.
  director.Run(guide.HideCharacterCoroutine(false));
  RunFor(1);
  EXPECT_FALSE(screen.guide.dialog_container->enabled());
  EXPECT_GT(character.position().x, 0);
  RunFor(0.55f);
  EXPECT_EQ(Vec2(character.position()), GuideCharacter::kIn);
  EXPECT_TRUE(screen.guide.dialog_container->enabled());

  int completions = 0;
  const Subscription counting = guide.dialogtext().OnTypewritingComplete.Subscribe([&] { ++completions; });
  guide.dialogtext().SetText("A long line that is still being typed.");
  RunFor(0.2f);
  director.Run(guide.HideCharacterCoroutine(true));
  EXPECT_FALSE(screen.guide.dialog_container->enabled());
  EXPECT_EQ(completions, 1);  // A step that waits for its dialog goes on.
  EXPECT_EQ(screen.guide.dialog_container->node().GetBelow<Label>()->text(), "");
  RunFor(1.55f);
  EXPECT_EQ(Vec2(character.position()), GuideCharacter::kOut);

  // Sent away while it still comes in, it goes, and its dialog stays hidden.
  director.Run(guide.HideCharacterCoroutine(false));
  RunFor(0.5f);
  director.Run(guide.HideCharacterCoroutine(true));
  RunFor(2);
  EXPECT_EQ(Vec2(character.position()), GuideCharacter::kOut);
  EXPECT_FALSE(screen.guide.dialog_container->enabled());
}

TEST_F(TutorialScreenTest, ANewGuideJumpsToItsTargetAndTapsAfterItsPause) {
  const Ref<Node> first = Target({300, 300}), second = Target({1500, 700});
  Job guide = director.Run(pointer.ShowClickGuide(first, OBJECTTYPE::isUI));
  ExpectAtTheNearEdge(*first);
  EXPECT_FALSE(Pressed());
  RunFor(0.6f);
  EXPECT_TRUE(Pressed());

  guide.Cancel();
  guide = director.Run(pointer.ShowClickGuide(second, OBJECTTYPE::isUI));
  ExpectAtTheNearEdge(*second);
  RunFor(0.45f);  // The first tap ends on its own, and the second guide's has not begun.
  EXPECT_FALSE(Pressed());
  RunFor(0.2f);
  EXPECT_TRUE(Pressed());
  EXPECT_TRUE(FingerShown());

  // In a corner the finger comes from the side that stays on the screen.
  const Rect screen_rect{{0, 0}, Screen::kLayout};
  for (const Vec2 corner : {Vec2(1880, 40), Vec2(40, 40), Vec2(1880, 1040), Vec2(40, 1040)}) {
    guide.Cancel();
    const Ref<Node> target = Target(corner);
    guide = director.Run(pointer.ShowClickGuide(target, OBJECTTYPE::isUI));
    const Rect finger = FingerRect();
    EXPECT_TRUE(screen_rect.Contains(finger.min) && screen_rect.Contains(finger.max)) << corner.x << ',' << corner.y;
    ExpectAtTheNearEdge(*target);
  }
}

TEST_F(TutorialScreenTest, TheHandCoversNeitherTheGuideNorItsWords) {
  GuideCharacter guide(director, screen.guide);
  director.Run(guide.HideCharacterCoroutine(false));
  RunFor(2);
  const Rect box = screen.guide.dialog_container->node().WorldRect();
  const Rect figure = screen.guide.character->Find("Figure")->WorldRect();
  const Rect screen_rect{{0, 0}, Screen::kLayout};
  // Where it taps to read on, and a seat beside the box's far end, where a hand reaching in to the middle would lie
  // over the words.
  const Ref<Node> seat = Target({box.max.x + 60, box.centre().y});
  for (const Ref<Node>& target : {guide.readOn(), seat}) {
    const Job guiding = director.Run(pointer.ShowClickGuide(target, OBJECTTYPE::isUI));
    const Rect hand = FingerRect();
    EXPECT_TRUE(hand.Intersection(box).empty()) << target->name();
    EXPECT_TRUE(hand.Intersection(figure).empty()) << target->name();
    EXPECT_EQ(hand.Intersection(screen_rect), hand) << target->name();
    EXPECT_TRUE(target->WorldRect().Contains(Finger())) << target->name();
    EXPECT_FALSE(box.Contains(Finger())) << "it taps to read on outside the box";
  }
}

TEST_F(TutorialScreenTest, EachTapLandsWhereTheTargetIsNow) {
  const Ref<Node> dice = Target({300, 300});
  director.Run(pointer.ShowClickGuide(dice, OBJECTTYPE::isUI));
  const Vec2 first = Circle();
  dice->SetPosition(360, 320);  // As a seat grows when its colour is handed the turn.
  EXPECT_EQ(Circle(), first);
  RunFor(0.6f);
  EXPECT_EQ(Circle(), first + Vec2(60, 20));
  ExpectAtTheNearEdge(*dice);
}

TEST_F(TutorialScreenTest, AResponseDuringThePauseLetsOneMoreTapPlayBeforeTheGuideHides) {
  const Job guide = director.Run(pointer.ShowClickGuide(Target({960, 540}), OBJECTTYPE::isUI));
  RunFor(0.2f);
  pointer.isuserresponded = true;
  RunFor(0.5f);
  EXPECT_TRUE(FingerShown());
  EXPECT_TRUE(Pressed());
  RunFor(0.3f);
  EXPECT_FALSE(FingerShown());
  EXPECT_FALSE(guide.running());
}

TEST_F(TutorialScreenTest, OnlySkipAndVoiceTakeTapsAndTheyStayAboveTheOverlayWhileItBlocks) {
  Spotlight spotlight(director, screen.spotlight);
  GuideCharacter guide(director, screen.guide);
  director.Run(guide.HideCharacterCoroutine(false));
  director.Run(pointer.ShowClickGuide(Target({960, 540}), OBJECTTYPE::isUI));
  RunFor(2);
  const auto button_at = [&](Vec2 point) -> Ref<Button> {
    return canvas.AddChild("Under").Place(anchor::kBottomLeft, point, Vec2(40)).Add<Button>();
  };
  const Vec2 finger = Finger() + Vec2(20, -20);
  const Vec2 character = screen.guide.character->Find("Figure")->WorldRect().centre();  // The picture, not its peg.
  const Vec2 dialog = screen.guide.dialog_container->node().WorldRect().centre();
  for (const Vec2 point : {finger, character, dialog}) {
    const Ref<Button> under = button_at(point);
    spotlight.SetBlocking(false);
    EXPECT_EQ(Pointer().ControlAt(point), under) << point.x << ',' << point.y;
    spotlight.SetBlocking(true);
    EXPECT_FALSE(Pointer().ControlAt(point)) << point.x << ',' << point.y;
    EXPECT_TRUE(Pointer().IsOverInterface(point));  // Nor does the board take a press on the button.
  }
  // Where nothing of the interface lies below, the board still takes a press through the blocking overlay.
  EXPECT_FALSE(Pointer().IsOverInterface({960, 300}));
  for (const Ref<Button>& button : {screen.skipbtn, screen.voiceTogglebtn}) {
    const Vec2 middle = button->node().WorldRect().centre();
    EXPECT_EQ(Pointer().ControlAt(middle), button) << button->node().name();
  }
}

}  // namespace
}  // namespace kestrune
