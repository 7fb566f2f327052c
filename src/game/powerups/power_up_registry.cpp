/*
 * Joins a fixed table of wordings with the scene's icons into one list of PowerUpData, and hands
 * out pointers into that list. Position ties it all together: a type's number is its index in the
 * table and in the list alike. Initialize has to run before Get can find anything. TypeName reads
 * only the table, so the sprite lookup can name a type in its warnings while the list is still
 * being built.
 */
#include "game/powerups/power_up_registry.h"

#include "engine/device_local.h"
#include "engine/log.h"
#include "engine/random.h"

namespace kestrune {
namespace {

struct Wording {
  const char* type_name;
  const char* name;
  const char* description;
  Vec3 colour;
};

// In the order of PowerUpType.
constexpr std::array<Wording, kPowerUpTypeCount> kCatalogue{{
    {"DoubleRoll", "Double Roll", "Roll the dice twice this turn!", {0.2f, 0.8f, 0.4f}},
    {"CustomDice", "Custom Dice", "Choose your own dice number when you roll.", {1, 0.6f, 0.1f}},
    {"FreezeHome", "Freeze Home", "Freeze an opponent — they skip their next turn.", {0.5f, 0.9f, 1}},
    {"RemoteControl", "Remote Control", "Pull an opponent's token back 5 steps.", {0.8f, 0.3f, 1}},
    {"Shield", "Shield", "Protect a token — opponents can't kill it.", {0.3f, 0.6f, 1}},
    {"Teleport", "Teleport", "Teleport a token one step ahead of the nearest opponent.", {0.9f, 0.2f, 0.6f}},
    {"SuperBoost", "Super Boost", "Add 3 extra steps on top of your dice roll.", {1, 0.85f, 0.1f}},
    {"FreezeToken", "Freeze Token", "Freeze an opponent's token. Only rolling a 6 can unfreeze it.", {0.4f, 0.85f, 1}},
    {"BearTrap",
     "Bear Trap",
     "Drop a trap on your tile. Any opponent passing through loses their remaining steps.",
     {0.6f, 0.4f, 0.2f}},
}};

// Get hands out pointers into this vector, so they hold only until Initialize clears it.
DeviceLocal<std::vector<PowerUpData>> registry;

}  // namespace

Sprite PowerUpSpriteRegistry::Get(PowerUpType type) const {
  const auto entry = std::ranges::find(entries, type, &Entry::Type);
  if (entry == entries.end()) {
    Log::Warning("[PowerUpSpriteRegistry] No entry found for: {}. Did you add it to the list?",
                 PowerUpRegistry::TypeName(type));
    return {};
  }
  if (!entry->sprite)
    Log::Warning("[PowerUpSpriteRegistry] Sprite not assigned for: {}", PowerUpRegistry::TypeName(type));
  return entry->sprite;
}

void PowerUpRegistry::Initialize(const PowerUpSpriteRegistry& spriteRegistry) {
  registry->clear();
  for (const Wording& wording : kCatalogue) {
    // The size before the push is the number of the entry about to be added: with three already
    // in, "Remote Control" becomes type 3. A table row out of step with the enum would give a type
    // another one's wording.
    const auto type = static_cast<PowerUpType>(registry->size());
    registry->push_back({type, wording.name, wording.description, spriteRegistry.Get(type), Rgba(wording.colour, 1)});
  }
  Log::Debug("[PowerUpRegistry] Initialized with 9 powerups.");
}

const PowerUpData* PowerUpRegistry::Get(PowerUpType type) {
  const int number = static_cast<int>(type);
  // The number may have been cast from a network message, so both ends are checked. With nine
  // entries 0 to 8 pass, while -1 and 9 go to the log.
  if (number >= 0 && number < std::ssize(*registry)) return &(*registry)[number];
  if (registry->empty()) {
    Log::Error("[PowerUpRegistry] Not initialized!");
  } else {
    Log::Error("[PowerUpRegistry] No data for: {}", number);
  }
  return nullptr;
}

PowerUpType PowerUpRegistry::GetTestPowerUp(std::span<const PowerUpType> types) {
  // `types` must not be empty, since there would be no element to pick.
  return types[Rng().Range(0, static_cast<int>(types.size()))];
}

// Unlike Get, this throws std::out_of_range for a number outside the table.
std::string_view PowerUpRegistry::TypeName(PowerUpType type) { return kCatalogue.at(static_cast<int>(type)).type_name; }

}  // namespace kestrune
