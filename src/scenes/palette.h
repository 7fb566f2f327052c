// The paint of the four colours, for the board, the figures and the interface.
#pragma once

#include "engine/math.h"
#include "rules/colour.h"

namespace kestrune {

struct TeamPaint {
  Rgba light, main, dark;
};

inline constexpr PerColour<TeamPaint> kTeamPaint{{{
    {Hex(0xFF9482), Hex(0xF0413E), Hex(0xA81C2E)},
    {Hex(0xA6F55E), Hex(0x3FC23A), Hex(0x1C7D2A)},
    {Hex(0xFFEE8A), Hex(0xFFC91F), Hex(0xC77F00)},
    {Hex(0x8FDFFF), Hex(0x2B93F5), Hex(0x1750B5)},
}}};

}  // namespace kestrune
