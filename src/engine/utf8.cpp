/*
 * Checks UTF-8 one character at a time. Cleaning decodes each character in full, while counting
 * and finding offsets only tell lead bytes from continuation bytes, and so need text that is
 * already valid.
 */
#include "engine/utf8.h"

#include <algorithm>
#include <bit>

namespace kestrune {
namespace {

bool Continues(char byte) { return (byte & 0xC0) == 0x80; }

// The length of the character at the front of `bytes`, or 0 if there is none.
std::size_t ValidLength(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length == 0) return lead != 0;
  if (length == 1 || length > 4 || length > bytes.size()) return 0;
  // For C3 A9 the lead keeps 3, and 3 << 6 | 0x29 gives 0xE9.
  char32_t code = lead & (0x7F >> length);
  for (const char byte : bytes.substr(1, length - 1)) {
    if (!Continues(byte)) return 0;
    code = code << 6 | (byte & 0x3F);
  }
  // Rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach.
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code >= kLeastOfLength[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

}  // namespace

std::string ValidUtf8(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const std::size_t length = ValidLength(bytes);
    text += length > 0 ? bytes.substr(0, length) : "\uFFFD";
    // After a bad byte only that byte is skipped, so a character right behind it survives.
    bytes.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return text;
}

int CharacterCount(std::string_view text) {
  return static_cast<int>(text.size() - std::ranges::count_if(text, Continues));
}

std::size_t CharacterOffset(std::string_view text, int count) {
  for (std::size_t offset = 0; offset < text.size(); ++offset) {
    // The count drops only at lead bytes.
    if (!Continues(text[offset]) && count-- <= 0) return offset;
  }
  return text.size();
}

}  // namespace kestrune
