// Whether a power-up could do anything for a colour now, and what to tell the player when it could not.
#pragma once

#include <string_view>

#include "rules/colour.h"
#include "rules/power_up_type.h"

namespace kestrune {

class PowerUpEligibilityChecker {
 public:
  static bool CanUse(PowerUpType type, Colour player);
  static std::string_view GetReason(PowerUpType type);
};

}  // namespace kestrune
