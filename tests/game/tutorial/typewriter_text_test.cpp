/*
 * Types texts into a label at two steps a second and checks what the label shows after given
 * stretches of simulated time. A subscription made in the fixture counts completions, so that each
 * test can tell a text that finished from one that was replaced, and one report from two.
 */
#include "game/tutorial/typewriter_text.h"

#include "support/interface_test.h"

namespace kestrune {
namespace {

class Typewriter : public InterfaceTest {
 protected:
  Typewriter() {
    Node& node = canvas.AddChild("Text").SetSize({800, 200});
    label = node.Add<Label>();
    typer = node.Add<TyperWriterText>();
    typer->typewriterSpeed = 2;
    counting = typer->OnTypewritingComplete.Subscribe([this] { ++completions; });
  }

  std::string Shown() const { return label->text(); }

  Ref<Label> label;
  Ref<TyperWriterText> typer;
  int completions = 0;
  Subscription counting;
};

TEST_F(Typewriter, ShowsACharacterOrAWholeTagEachStep) {
  typer->SetText("Hello <b>wor</b>");
  const std::vector<std::string> steps{
      "H",         "He",         "Hel",         "Hell",         "Hello",           "Hello ",
      "Hello <b>", "Hello <b>w", "Hello <b>wo", "Hello <b>wor", "Hello <b>wor</b>"};
  // Shifts every look to midway between two steps: the first character comes at 0.5 s and is
  // looked for at 0.75 s.
  RunFor(0.25f);
  EXPECT_EQ(Shown(), "");
  for (const std::string& step : steps) {
    const bool last = &step == &steps.back();
    RunFor(0.5f);
    EXPECT_EQ(Shown(), step);
    EXPECT_EQ(typer->IsTypewritingComplete(), last) << step;
    EXPECT_EQ(completions, last ? 1 : 0) << step;
  }
  RunFor(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Typewriter, ATapShowsItAllButNotTheTapInWhoseFrameTheTextCame) {
  Node& step = NewNode();
  step.Run([&]() -> Routine {
    co_await Until([] { return Input().PointerWentDown(); });
    typer->SetText("Tap to go on.");
  });
  Click();
  // Steps at 0.5 s and 1 s give two characters; had the first click also counted for the new text,
  // all of it would show.
  RunFor(1.25f);
  EXPECT_EQ(Shown(), "Ta");
  EXPECT_EQ(completions, 0);
  Click();
  EXPECT_EQ(Shown(), "Tap to go on.");
  EXPECT_TRUE(typer->IsTypewritingComplete());
  EXPECT_EQ(completions, 1);
}

TEST_F(Typewriter, ANewTextStartsOverAndAnEmptyOneCompletesAtOnce) {
  typer->SetText("Won’t");
  RunFor(2.25f);
  EXPECT_EQ(Shown(), "Won’");  // The apostrophe is three bytes and one step.
  typer->SetText("Now");
  EXPECT_EQ(Shown(), "");
  RunFor(0.75f);
  EXPECT_EQ(Shown(), "N");
  EXPECT_EQ(completions, 0);

  typer->SetText("");
  EXPECT_TRUE(typer->IsTypewritingComplete());
  // The one completion is the empty text's, reported within SetText; the two texts cut short
  // reported none.
  EXPECT_EQ(completions, 1);
  RunFor(3);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace kestrune
