// What the player owns: four kinds of card, sixteen emojis, the quick-chat lines and the prize wheel's timer, stored as
// one record; and the last coin balance that the wallet told us, stored on its own.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/event.h"

namespace kestrune {

// Something that the shop sells.
class IInventoryItem {
 public:
  IInventoryItem(std::string name, int index, int quantity, int price, std::string info)
      : index_(index), quantity_(quantity), price_(price), info_(std::move(info)), name_(std::move(name)) {}

  int Quantity() const { return quantity_; }
  // Never below 0. Saves the inventory.
  void SetQuantity(int quantity);
  // The same, without saving: for an inventory that is not the device's own yet.
  void Count(int quantity) { quantity_ = std::max(quantity, 0); }
  int Price() const { return price_; }
  // The shop writes the configured prices here. Not saved by itself.
  void SetPrice(int price) { price_ = price; }
  bool MatchesIndex(int index) const { return index == index_; }
  int Index() const { return index_; }
  const std::string& Info() const { return info_; }
  const std::string& Name() const { return name_; }
  std::string ToString() const;

  void Validate() const;

 protected:
  int index_, quantity_, price_;
  std::string info_, name_;
};

// Only its quantity is stored. The rest comes from its place in the list.
struct Card : IInventoryItem {
  using IInventoryItem::IInventoryItem;
  void Fields(auto field) { field("quantity", quantity_); }
};

struct Emojis : IInventoryItem {
  using IInventoryItem::IInventoryItem;
  void Fields(auto field) {
    field("index", index_);
    field("quantity", quantity_);
    field("price", price_);
    field("info", info_);
    field("name", name_);
  }
};

struct Chat {
  void Fields(auto field) {
    field("index", index);
    field("message", message);
  }

  int index = 0;
  std::string message;
};

class Inventory {
 public:
  enum CardPlace { kSpinnerCard, kRenameCard, kAvatarCard, kRoomKey };

  static inline StaticEvent<> OnCoinUpdate;

  // The device's one inventory, loaded on first use. Assign to it to replace it.
  static Inventory& Current();
  // The stored one, or a new player's.
  static Inventory LoadInventory();
  static void SaveInventory();

  static std::int64_t Coins();
  // Only the low 32 bits are stored.
  static void SetCoins(std::int64_t amount);
  static void AddCoins(int amount);

  // A new player's.
  Inventory();

  void Fields(auto field) {
    field("cards", cards);
    field("emojis", emojis);
    field("chatmessage", chatmessage);
    field("canTakeSpin", canTakeSpin);
    field("FinalSpinTimer", FinalSpinTimer);
  }
  void Validate() const;

  std::array<Card, 4> cards;
  std::array<Emojis, 16> emojis;
  std::array<Chat, 14> chatmessage;
  int canTakeSpin = 0;
  int FinalSpinTimer = 0;
};

}  // namespace kestrune
