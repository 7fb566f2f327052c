// The markup that labels understand: <b>, <s> and <color=#RRGGBB> or <color=red> with their closing tags, <br>,
// <sprite=N>, and <lt> for a "<". Anything else that looks like a tag is only text.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"

namespace kestrune {

// <sprite=N> is sprites[N], or nothing if there is no such sprite.
std::vector<TextRun> ParseRichText(std::string_view markup, std::span<const Sprite> sprites = {});

// Markup that shows `text` as it stands: for putting a player's words inside our own.
std::string EscapeRichText(std::string_view text);

}  // namespace kestrune
