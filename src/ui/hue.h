// The colours that buttons and tabs come in.
#pragma once

#include "engine/math.h"

namespace kestrune::kit {

enum class Hue { kGold, kGreen, kBlue, kRed, kPurple };

struct HueLook {
  const char* name;  // Ends the names of its artwork.
  Rgba outline;      // Of text written on it.
};

constexpr HueLook LookOf(Hue hue) {
  constexpr HueLook kLooks[] = {{"gold", Hex(0x7A3A00)},
                                {"green", Hex(0x14571C)},
                                {"blue", Hex(0x0D3C86)},
                                {"red", Hex(0x7A1226)},
                                {"purple", Hex(0x2E1A7A)}};
  return kLooks[static_cast<int>(hue)];
}

}  // namespace kestrune::kit
