// Rich text from anywhere: a label shows a player's name and chat inside the game's own markup.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/utf8.h"
#include "engine/widgets/rich_text.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

std::string Joined(const std::vector<kestrune::TextRun>& runs) {
  std::string text;
  for (const auto& run : runs) text += run.text;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrune;
  const std::string_view markup(reinterpret_cast<const char*>(data), size);
  const Sprite sprites[] = {Sprite("icons/coin"), Sprite("icons/gem")};

  for (const TextRun& run : ParseRichText(markup, sprites)) {
    Check(ValidUtf8(run.text) == run.text);
    // A sprite stands alone, in place of text.
    Check(!run.sprite || run.text.empty());
  }
  // Escaped, any text reads back as itself, in one plain run.
  const std::string text = ValidUtf8(markup);
  const auto plain = ParseRichText(EscapeRichText(text), sprites);
  Check(Joined(plain) == text);
  Check(plain.size() <= 1 && (plain.empty() || (!plain[0].bold && !plain[0].struck && !plain[0].colour)));
  return 0;
}
