// What the voice says for a line that a label shows: the words alone, without the label's markup.
#pragma once

#include <string>
#include <string_view>

namespace kestrune::voice {

// Drops the tags that labels understand (<b>, <s>, <color=...>, <sprite...> and their ends); a line break becomes a
// space, since the lines break only where the box is full. Typographic quotes become plain ones, which the speech
// synthesiser reads as a word's apostrophe, and runs of spaces become one. A '<' that opens no such tag is kept.
std::string SpokenText(std::string_view line);

}  // namespace kestrune::voice
