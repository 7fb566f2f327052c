// Working with text in UTF-8 without splitting a character.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// `bytes` with a replacement character in place of every NUL and of every byte that is not part of a character.
std::string ValidUtf8(std::string_view bytes);

// The rest take valid text.
int CharacterCount(std::string_view text);
// The byte at which character number `count` starts, or the length of the text if it has no more.
std::size_t CharacterOffset(std::string_view text, int count);

}  // namespace kestrune
