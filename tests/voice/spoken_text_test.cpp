#include "voice/spoken_text.h"

#include <gtest/gtest.h>

namespace kestrune::voice {
namespace {

TEST(SpokenText, SaysTheWordsWithoutTheLabelsMarkup) {
  const struct {
    const char* line;
    const char* spoken;
  } cases[] = {
      {"I'm here to show you<br>how to play.", "I'm here to show you how to play."},
      {"If only one token is alive,<br> it takes", "If only one token is alive, it takes"},
      {"Roll a <color=#FFD800>6</color> to <b>start</b>", "Roll a 6 to start"},
      {"Tap <sprite=3> or <sprite name=\"die\"><s>now</s>", "Tap or now"},
      {"They won\u2019t move  for one turn! ", "They won't move for one turn!"},
      {"<br>Boom!<br>", "Boom!"},
      {"3 < 4 and <bold> stays", "3 < 4 and <bold> stays"},
      {"an open <color=#FFF", "an open <color=#FFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(SpokenText(c.line), c.spoken) << c.line;
}

}  // namespace
}  // namespace kestrune::voice
