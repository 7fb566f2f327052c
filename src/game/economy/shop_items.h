// What the shop's parts share: the two kinds of item and the four cards, what an item looks like and where its look is
// shown, the names that the shop knows with their price keys, and the helpers that every panel of the shop asks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/records/inventory.h"

namespace kestrune {

enum class ShopItemType { Card, Emoji };
// A card's place in the inventory; its index is the place + 1.
enum class ShopCardType { SpinnerCard, RenameCard, AvatarCard, PrivateRoomkey };

// An item of the inventory by kind and 1-based index. The inventory may be replaced by a cloud load while a panel is
// open, so a panel keeps this and finds the item again when it acts.
struct ShopItemKey {
  ShopItemType type = ShopItemType::Card;
  int index = 0;

  // None when the inventory has no such item.
  IInventoryItem* Find(Inventory& inventory) const;
  IInventoryItem* Find() const { return Find(Inventory::Current()); }
  bool operator==(const ShopItemKey&) const = default;
};

// A card's picture, or an emoji's glyph, which is drawn from the emoji font.
struct ItemLook {
  Sprite picture;
  std::string glyph;
};

// Where an item's look is shown: a picture, with a text beside it for a glyph, under one node.
struct ItemPicture {
  Ref<Node> root;
  Ref<Image> picture;
  Ref<Label> glyph;

  void Show(const ItemLook& look) const;
  void SetActive(bool active) const { root->SetActive(active); }
};

// The names that the shop recognises: the key of each one's price in the remote configuration, its built-in price,
// and the analytics name of its purchase. Every emoji is called "Emoji".
struct ShopName {
  std::string_view name, price_key;
  int built_in_price;
  std::string_view purchase_event;
};
inline constexpr std::array<ShopName, 5> kShopNames{{
    {"Spinner Card", "spinnercard", 150, "Spinnercard_Purchase"},
    {"Rename Card", "renamecard", 500, "Renamecard_Purchase"},
    {"Avatar Card", "avatarcard", 500, "Avatarcard_Purchase"},
    {"Private Room Key", "roomkey", 250, "Roomcard_Purchase"},
    {"Emoji", "emoji", 100, "Emoji_Purchase"},
}};
const ShopName* ShopNameOf(std::string_view item_name);

// The owned Avatar Cards and Rename Cards, as the name and avatar change shows them. Either label may be missing.
struct CardCounts {
  Ref<Label> avatarcards_count_Txt, namecards_count_Txt;
  void Refresh() const;
};

// How many of one item a panel is about to buy, and what they cost, as its plus and minus buttons step it. A step up
// is taken only when the coins cover the new total, so that the total shown can always be paid.
struct PurchaseCount {
  int count = 0;
  std::int64_t total = 0;

  void Reset(int to, std::int64_t price) {
    count = to;
    total = price * to;
  }
  // One more, when `coins` cover the new total; otherwise nothing changes and the answer is false.
  bool Add(std::int64_t price, std::int64_t coins);
  // One fewer, unless there are none; the answer is whether there was one to take away.
  bool Remove(std::int64_t price);
  bool CanAdd(std::int64_t price, std::int64_t coins) const { return coins >= price * (count + 1); }
};

namespace shop {

inline constexpr Seconds kToastTime = 1.5f;
inline constexpr const char* kNoInternet = "Please Check Your Internet...";
inline constexpr const char* kNoVideo = "Ad failed to load. Please try again later";
inline constexpr int kCoinsForVideo = 100;

// The coins that a payment may still take: the balance less the debits that the wallet has not answered yet.
std::int64_t SpendableCoins();
// The partner channel shows no advertisements, and sells nothing that the player cannot pay for.
bool OnPartnerChannel();
// The toast sounds its own alert; this is for an alert without one.
void PlayAlert(int clip);
// The wallet's first key.
const std::string& WalletKey();
// The analytics name of a video's purpose, for the purposes that the shop reports; empty for the others.
std::string_view VideoEvent(int adtype);

}  // namespace shop
}  // namespace kestrune
