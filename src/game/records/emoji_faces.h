// What each of the sixteen emojis looks like and is called, in the order of their indices (the first is emoji 1).
// Everything that shows an emoji, in a match or in the shop, takes it from here. Each is drawn from the emoji font.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace kestrune {

struct EmojiFace {
  std::string_view glyph;
  std::string_view name;
};

inline constexpr std::array<EmojiFace, 16> kEmojiFaces{{
    {"😀", "Big Grin"},
    {"😂", "Tears of Joy"},
    {"😍", "Heart Eyes"},
    {"😎", "Cool Shades"},
    {"🤩", "Star Struck"},
    {"😜", "Cheeky Wink"},
    {"🥳", "Party Time"},
    {"😮", "Wow"},
    {"😢", "Teary"},
    {"👍", "Thumbs Up"},
    {"👏", "Applause"},
    {"🙏", "Thank You"},
    {"🔥", "On Fire"},
    {"🎉", "Confetti"},
    {"❤️", "Big Heart"},
    {"🏆", "Champion"},
}};

// Nothing for an index outside 1..16.
inline std::optional<EmojiFace> EmojiOf(int index) {
  if (index < 1 || index > static_cast<int>(kEmojiFaces.size())) return std::nullopt;
  return kEmojiFaces[index - 1];
}

}  // namespace kestrune
