/*
 * Copies a line from front to back into the spoken text, taking at least one byte off the front in
 * each round, so it always ends. Tags are tried first, and whatever no rule claims is copied byte
 * by byte, which leaves other UTF-8 characters whole.
 */
#include "voice/spoken_text.h"

#include <array>
#include <cctype>

namespace kestrune::voice {
namespace {

// The length of the label tag that starts `text`, or 0 when it starts none.
std::size_t TagLength(std::string_view text) {
  const std::size_t end = text.find('>');
  if (text.empty() || text[0] != '<' || end == std::string_view::npos) return 0;
  std::string_view name = text.substr(1, end - 1);
  if (name.starts_with('/')) name.remove_prefix(1);
  const std::size_t stop = name.find_first_of("= ");
  // The whole name must match: "<color=red>" gives "color" and is a tag, "<base>" is not.
  const std::string_view bare = name.substr(0, stop);
  constexpr std::array<std::string_view, 5> kTags{"b", "s", "br", "color", "sprite"};
  for (const std::string_view tag : kTags) {
    if (bare == tag) return end + 1;
  }
  return 0;
}

}  // namespace

std::string SpokenText(std::string_view line) {
  constexpr std::string_view kRightQuote = "\u2019", kLeftQuote = "\u2018";
  std::string spoken;
  const auto space = [&spoken] {
    // Looks at the output and not the line, so spaces on both sides of a dropped tag still become
    // one.
    if (!spoken.empty() && spoken.back() != ' ') spoken += ' ';
  };
  while (!line.empty()) {
    if (const std::size_t tag = TagLength(line)) {
      if (line.substr(0, tag) == "<br>") space();
      line.remove_prefix(tag);
    } else if (line.starts_with(kRightQuote) || line.starts_with(kLeftQuote)) {
      spoken += '\'';
      // Both quotes take three bytes in UTF-8, so one size serves for either.
      line.remove_prefix(kRightQuote.size());
    } else if (std::isspace(static_cast<unsigned char>(line[0]))) {
      space();
      line.remove_prefix(1);
    } else {
      spoken += line[0];
      line.remove_prefix(1);
    }
  }
  if (!spoken.empty() && spoken.back() == ' ') spoken.pop_back();
  return spoken;
}

}  // namespace kestrune::voice
