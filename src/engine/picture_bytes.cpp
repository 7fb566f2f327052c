#include "engine/picture_bytes.h"

#include <algorithm>
#include <string>

namespace kestrune {
namespace {

constexpr std::string_view kPngStart{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint64_t number = 0;
  for (const char byte : bytes.substr(std::min(at, bytes.size()), length)) number = number << 8 | (byte & 0xFF);
  return number;
}

}  // namespace

std::uint64_t PicturePixelCount(std::string_view bytes) {
  // A decoder passes over a chunk that it does not know, so the size counts only in a header that comes first.
  if (bytes.starts_with(kPngStart)) return bytes.size() < 24 ? 0 : BigEndian(bytes, 16, 4) * BigEndian(bytes, 20, 4);
  if (!bytes.starts_with("\xFF\xD8")) return 0;
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const std::uint64_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= 0xC0 && marker <= 0xC2) return BigEndian(bytes, at + 5, 2) * BigEndian(bytes, at + 7, 2);
    // Only tables and notes, which carry their lengths, may come first. 0xFF is padding, and has none.
    if ((marker != 0xC4 && marker < 0xDB) || marker == 0xFF) return 0;
  }
  return 0;
}

}  // namespace kestrune
