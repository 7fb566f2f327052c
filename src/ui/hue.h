// The colours that buttons and tabs come in.
#pragma once

#include "engine/math.h"

namespace kestrune::kit {

enum class Hue { kGold, kGreen, kBlue, kRed, kPurple };

struct HueLook {
  const char* name;  // Ends the names of its artwork.
  Rgba outline;      // Of text written on it.
  float grey;        // How light the middle of its face is, turned grey: gold is far lighter than purple.
};

constexpr HueLook LookOf(Hue hue) {
  constexpr HueLook kLooks[] = {{"gold", Hex(0x7A3A00), 0.78f},
                                {"green", Hex(0x14571C), 0.626f},
                                {"blue", Hex(0x0D3C86), 0.572f},
                                {"red", Hex(0x7A1226), 0.519f},
                                {"purple", Hex(0x2E1A7A), 0.496f}};
  return kLooks[static_cast<int>(hue)];
}

}  // namespace kestrune::kit
