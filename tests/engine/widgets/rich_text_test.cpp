/*
 * Parses markup into runs of text or sprites and compares them with the runs expected, for valid
 * tags, line breaks and input that is no known tag or no valid UTF-8.
 */
#include "engine/widgets/rich_text.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(RichText, TagsMakeRuns) {
  const Sprite sprites[] = {Sprite("coin")};
  const std::vector<TextRun> expected = {
      {.text = "a\n"},
      {.text = "b", .colour = Hex(0xFFD700)},
      {.text = "c", .colour = Hex(0xFF0000), .bold = true},
      {.text = "d", .colour = Hex(0xFFD700), .struck = true},
      {.sprite = sprites[0]},
      {.text = "e"},
  };
  // The inner `</color>` returns to gold, not to the default. `<sprite=1>` is past the end of the
  // one-sprite list and the last `</color>` closes nothing, so both vanish.
  EXPECT_EQ(
      ParseRichText("a<br><color=#FFD700>b<color=red><b>c</b></color><s>d</s></color><sprite=0><sprite=1>e</color>",
                    sprites),
      expected);
}

TEST(RichText, ALineBreakStartsItsLineAtTheLeftEdge) {
  EXPECT_EQ(
      ParseRichText("When a token reaches home<br>  the nuke <br><b> powers</b> up"),
      (std::vector<TextRun>{
          {.text = "When a token reaches home\nthe nuke \n"}, {.text = " powers", .bold = true}, {.text = " up"}}));
}

TEST(RichText, AnythingElseIsShownAsItStands) {
  // In the last case the zero byte, the lone lead byte and each of the three surrogate bytes
  // become one U+FFFD, five in all.
  const std::pair<std::string, std::string> cases[] = {
      {"1 < 2 <i> <color=#12> <sprite=-1> <b", "1 < 2 <i> <color=#12> <sprite=-1> <b"},
      {EscapeRichText("<b><lt><<br>"), "<b><lt><<br>"},
      {std::string("a\0\xC3", 3) + "\xED\xA0\x80é", "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDé"},
  };
  for (const auto& [markup, shown] : cases) EXPECT_EQ(ParseRichText(markup), std::vector{TextRun{.text = shown}});
}

}  // namespace
}  // namespace kestrune
