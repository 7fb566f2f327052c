// The catalogue of power-ups: a name, a description, an icon and a colour for each of the nine types. Slots, cards and
// events all refer to its entries, which last until the next match builds it again.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "rules/power_up_type.h"

namespace kestrune {

struct PowerUpData {
  // Its use is revealed only once the target has been picked.
  bool NeedsTarget() const {
    return Type == PowerUpType::FreezeHome || Type == PowerUpType::Shield || Type == PowerUpType::FreezeToken;
  }

  PowerUpType Type;
  std::string Name;
  std::string Description;
  Sprite PowerupSprite;  // May be empty.
  Rgba ThemeColor;
};

// The icons, as the scene supplies them.
struct PowerUpSpriteRegistry {
  struct Entry {
    PowerUpType Type;
    Sprite sprite;
  };

  // The first for that type. Without one it warns, and the power-up goes without.
  Sprite Get(PowerUpType type) const;

  std::vector<Entry> entries;
};

class PowerUpRegistry {
 public:
  static void Initialize(const PowerUpSpriteRegistry& spriteRegistry);
  // Logs an error and gives null for a number that is no type.
  static const PowerUpData* Get(PowerUpType type);
  // One of `types`, at random.
  static PowerUpType GetTestPowerUp(std::span<const PowerUpType> types);

  static std::string_view TypeName(PowerUpType type);
};

}  // namespace kestrune
