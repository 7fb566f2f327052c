/*
 * Builds a new player's inventory and keeps the current one in step with its record in the
 * preferences. Current() fills the shared optional on first use, from the stored record or the
 * default constructor, and SaveInventory() writes that shared one whichever item was changed. The
 * coins go by a key of their own, outside the record.
 */
#include "game/records/inventory.h"

#include "game/records/record_json.h"

namespace kestrune {
namespace {

constexpr std::string_view kInventoryKey = "Inventory", kCoinsKey = "Coins";

constexpr const char* kChatLines[] = {
    "Hello!",
    "Hurry Up!",
    "One more to go!",
    "Safe zone!",
    "Thanks!",
    "Frozen Dice!",
    "Better luck next time!",
    "Let's Roll!",
    "Your move!",
    "So close!",
    "Double trouble!",
    "Rolling High!",
    "Lucky Roll!",
    "Let the magic begin!",
};

DeviceLocal<std::optional<Inventory>> currentInventory;

// The places run from 0 but the indexes from 1, so the sixteen emojis get 1 to 16, as Validate()
// demands.
template <int... kPlaces>
auto NewEmojis(std::integer_sequence<int, kPlaces...>) {
  const char* const info = "Express yourself with a variety of fun and expressive emojis during gameplay.";
  return std::array{Emojis("Emoji", kPlaces + 1, 0, 100, info)...};
}

}  // namespace

void IInventoryItem::SetQuantity(int quantity) {
  Count(quantity);
  Inventory::SaveInventory();
}

std::string IInventoryItem::ToString() const {
  return fmt::format("Name {} Index {} Quantity {} Info {}", name_, index_, quantity_, info_);
}

void IInventoryItem::Validate() const { Require(quantity_ >= 0 && price_ >= 0, "a quantity or a price is negative"); }

// Loading starts from this object too. FromJson overwrites only the fields whose keys it finds, so
// a card keeps the name, index and price given here and takes just its quantity from the record.
Inventory::Inventory()
    : cards{Card("Spinner Card", 1, 1, 150, "Watch the wheel spin and win amazing prizes to enhance your gameplay!"),
            Card("Rename Card", 2, 1, 500,
                 "Update your profile name to reflect your journey. Embrace and balance to your gaming experience with "
                 "the new name."),
            Card("Avatar Card", 3, 1, 500,
                 "Update your profile image to reflect your journey. Embrace and balance to your gaming experience "
                 "with the new profile."),
            Card("Private Room Key", 4, 1, 250,
                 "Unlock your exclusive private room key where you can invite friends for private match")},
      emojis(NewEmojis(std::make_integer_sequence<int, std::tuple_size_v<decltype(emojis)>>())) {
  // The loop runs over chatmessage, so kChatLines needs a line for each of its places.
  for (int i = 0; i < std::ssize(chatmessage); ++i) chatmessage[i] = {i + 1, kChatLines[i]};
}

void Inventory::Validate() const {
  for (int i = 0; i < std::ssize(emojis); ++i) Require(emojis[i].MatchesIndex(i + 1), "the emojis are out of order");
  for (int i = 0; i < std::ssize(chatmessage); ++i)
    Require(chatmessage[i].index == i + 1, "the chat lines are out of order");
}

Inventory& Inventory::Current() {
  // Stored at once, so a new player's inventory, or one that replaces a damaged record, is in the
  // preferences from the first use on.
  if (!*currentInventory) StoreRecord(kInventoryKey, currentInventory->emplace(LoadInventory()));
  return **currentInventory;
}

Inventory Inventory::LoadInventory() {
  if (auto stored = LoadRecord<Inventory>(kInventoryKey)) return std::move(*stored);
  Log::Debug("noinventory");
  return {};
}

void Inventory::SaveInventory() { StoreRecord(kInventoryKey, Current()); }

std::int64_t Inventory::Coins() { return Prefs().GetInt(kCoinsKey); }

void Inventory::SetCoins(std::int64_t amount) {
  Prefs().SetInt(kCoinsKey, static_cast<int>(amount));
  // Raised after the store, so a listener that calls Coins() reads the new balance.
  OnCoinUpdate();
}

void Inventory::AddCoins(int amount) {
  SetCoins(Coins() + amount);
  SaveInventory();
}

}  // namespace kestrune
