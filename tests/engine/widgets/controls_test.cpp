/*
 * Drives buttons, a scroll view, a slider and a text field through pointer, wheel and key events,
 * as a player would. The controls are laid over the middle of the screen, so one point can decide
 * which of several gets a press. Buttons append their names to `clicks`, and Clicked() clicks once
 * more and empties that record.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "support/interface_test.h"

namespace kestrune {
namespace {

class Controls : public InterfaceTest {
 protected:
  Button& AddButton(Node& parent, const std::string& name) {
    Button& button = parent.AddChild(name).SetSize(Vec2(200)).Add<Button>();
    button.SetAction([this, name] { clicks += name; });
    return button;
  }
  std::string Clicked() {
    Click();
    return std::exchange(clicks, {});
  }

  std::string clicks;
};

TEST_F(Controls, AButtonFiresOnlyWhenPressedAndReleasedOnItAlsoWhileTimeStands) {
  Time::SetScale(0);
  Button& button = AddButton(canvas, "a");
  Send(input::PointerPressed{kMiddle});
  EXPECT_EQ(button.state(), Control::State::kPressed);
  // One gesture begins on the button and ends off it, the next the other way round. `clicks` is
  // read only at the end, so the single "a" there shows that neither of them fired.
  Send(input::PointerReleased{Vec2(5)});
  Send(input::PointerPressed{Vec2(5)});
  Send(input::PointerReleased{kMiddle});
  EXPECT_EQ(button.state(), Control::State::kHovered);

  Send(input::PointerPressed{kMiddle});
  // Switching the node off drops the press under way; being back in time for the release does not
  // revive it.
  button.node().SetActive(false).SetActive(true);
  Send(input::PointerReleased{kMiddle});
  EXPECT_EQ(Clicked(), "a");
}

TEST_F(Controls, WhatIsDrawnOnTopTakesTheClick) {
  Button& high = AddButton(AddCanvas(Scenes().root(), "High", 1), "high");
  Button& first = AddButton(canvas, "first");
  Button& second = AddButton(canvas, "second");
  AddButton(AddCanvas(Scenes().root(), "Low", -1), "low");
  EXPECT_EQ(Clicked(), "high");
  // A disabled button still takes the click from those below. Only at scale 0, with no area left,
  // does it let the click through to the next.
  high.SetInteractable(false);
  EXPECT_EQ(Clicked(), "");
  high.node().SetScale(0);
  EXPECT_EQ(Clicked(), "second");
  first.node().BringToFront();
  EXPECT_EQ(Clicked(), "first");
  first.node().Add<CanvasGroup>().SetBlocksPointer(false);
  // On top of everything, yet a new image lets clicks through until it is told to block.
  Image& veil = canvas.AddChild("Veil").Stretch().Add<Image>();
  EXPECT_EQ(Clicked(), "second");
  EXPECT_EQ(Pointer().selected(), Ref<Control>(second));
  veil.SetBlocksPointer(true);
  EXPECT_EQ(Clicked(), "");
  EXPECT_FALSE(Pointer().selected());
  EXPECT_TRUE(Pointer().IsOverInterface(kMiddle));

  // One that lets the world have a press still keeps it from the interface below, and not on its own.
  veil.SetVeil(true);
  EXPECT_EQ(Clicked(), "");
  EXPECT_TRUE(Pointer().IsOverInterface(kMiddle));
  for (Node& under : canvas.children()) under.SetActive(&under == &veil.node());
  Scenes().root().Find("Low")->SetActive(false);
  EXPECT_FALSE(Pointer().IsOverInterface(kMiddle));
  EXPECT_FALSE(Pointer().HitsAt(kMiddle).empty());
}

TEST_F(Controls, AHandlerMayReplaceItselfOrDestroyItsButton) {
  Button& button = AddButton(canvas, "a");
  // This action replaces itself and then still reads `word`, so the running action has to stay
  // alive until it returns. Its replacement destroys the very button that is calling it.
  button.SetAction([&, word = std::string("a word too long for a small string")] {
    button.SetAction([&] { button.node().Destroy(); });
    clicks += word.front();
  });
  EXPECT_EQ(Clicked(), "a");
  const auto too_late = button.OnClick.Subscribe([] { ADD_FAILURE(); });
  Click();
  EXPECT_EQ(canvas.child_count(), 0);
}

TEST_F(Controls, AScrollViewClipsAndTakesADragFromItsButtons) {
  Node& view = canvas.AddChild("View").SetSize({400, 400});
  Node& content = view.AddChild("Content").SetSize({0, 1400});
  ScrollView& scroll = view.Add<ScrollView>(content, ScrollView::Axis::kVertical);
  Button& row = AddButton(content, "row");
  row.node().Stretch();
  // The view reaches 200 from its middle, so this point is over the row but clipped away. The
  // click after it must be the only one recorded.
  Click(kMiddle - Vec2(0, 300));
  EXPECT_EQ(Clicked(), "row");
  EXPECT_EQ(scroll.position(), 1);

  Send(input::PointerPressed{kMiddle});
  Send(input::PointerMoved{kMiddle + Vec2(0, 100)});
  // 1400 of content in a view of 400 leaves 1000 to scroll: a drag of 100 moves the position from
  // 1 to 0.9. Release at 150 would leave 0.85, and coasting must do the rest.
  EXPECT_FLOAT_EQ(scroll.position(), 0.9f);
  Send(input::PointerReleased{kMiddle + Vec2(0, 150)});
  RunFor(2);
  EXPECT_LT(scroll.position(), 0.7f) << "a flick coasts";
  EXPECT_EQ(clicks, "");

  Send(input::WheelTurned{-50});
  RunFor(2);
  EXPECT_EQ(content.WorldRect().min, view.WorldRect().min);

  row.SetInteractable(false);
  Send(input::PointerPressed{kMiddle});
  Send(input::PointerMoved{kMiddle - Vec2(0, 100)});
  EXPECT_NEAR(scroll.position(), 0.1f, 1e-4) << "a disabled button does not hold the list still";
}

TEST_F(Controls, ASliderFollowsThePointerWithinItsRange) {
  Node& track = canvas.AddChild("Track").SetSize({400, 50});
  Node& fill = track.AddChild("Fill");
  Slider& slider = track.Add<Slider>(Slider::View{fill}, 0.f, 8.f);
  Send(input::PointerPressed{kMiddle + Vec2(100, 0)});
  // 100 right of the middle is 300 along the track of 400, so three quarters of 8.
  EXPECT_FLOAT_EQ(slider.value(), 6);
  EXPECT_EQ(fill.WorldRect(), (Rect{kMiddle - Vec2(200, 25), kMiddle + Vec2(100, 25)}));
  Send(input::PointerReleased{kMiddle + Vec2(900, 0)});
  EXPECT_EQ(slider.value(), 8);
}

TEST_F(Controls, ATextFieldEditsWholeCharactersUpToItsLimit) {
  Node& node = canvas.AddChild("Field").SetSize(Vec2(200));
  Label& label = node.AddChild("Text").Add<Label>();
  TextField& field = node.Add<TextField>(TextField::View{label, node.AddChild("Hint").Add<Label>()}, 5);
  std::string ended;
  field.Listen(field.OnEditEnded, [&](const std::string& text) { ended += text; });

  Send(input::TextTyped{"unheard"});
  Click();
  Send(input::TextTyped{"aé😀"});
  // Left puts the caret before the emoji and Backspace removes the whole é, leaving two
  // characters. The limit of 5 leaves room for three: the paste loses its line break and is cut to
  // "<b>".
  for (const Key key : {Key::kLeft, Key::kBackspace}) Send(input::KeyPressed{key});
  ports.host.clipboard = "<b\n>ñx";
  Send(input::KeyPressed{Key::kPaste});
  EXPECT_EQ(label.plain_text(), "a<b>😀");
  field.SetSecret(true);
  EXPECT_EQ(label.plain_text(), "•••••");
  Click(Vec2(5));
  // Leaving the field reports the real text, not the bullets that stand for it.
  EXPECT_EQ(ended, "a<b>😀");
}

}  // namespace
}  // namespace kestrune
