/*
 * Backs the shop's panels with lookups by key or name, the switch between picture and glyph, and
 * the arithmetic of a purchase. The lookups answer null when nothing matches, so a caller tests
 * before it uses the result. PurchaseCount knows no balance of its own: it judges a step by the
 * coins passed in, which the card purchase panel takes from SpendableCoins.
 */
#include "game/economy/shop_items.h"

#include "game/audio/audio_manager.h"
#include "game/marketing/ads_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/server_custom_data.h"

namespace kestrune {

IInventoryItem* ShopItemKey::Find(Inventory& inventory) const {
  const auto find = [this](auto& items) -> IInventoryItem* {
    for (auto& item : items) {
      // The index is compared with the item's own, not used as a position in the list; the first
      // match wins.
      if (item.MatchesIndex(index)) return &item;
    }
    return nullptr;
  };
  return type == ShopItemType::Card ? find(inventory.cards) : find(inventory.emojis);
}

void ItemPicture::Show(const ItemLook& look) const {
  // A glyph, when there is one, takes the picture's place, so going from an emoji to a card also
  // hides the old glyph.
  const bool glyph_shown = !look.glyph.empty();
  if (glyph) {
    glyph->SetText(look.glyph);
    glyph->node().SetActive(glyph_shown);
  }
  if (picture) {
    picture->SetSprite(look.picture);
    picture->node().SetActive(!glyph_shown);
  }
}

const ShopName* ShopNameOf(std::string_view item_name) {
  for (const ShopName& entry : kShopNames) {
    if (entry.name == item_name) return &entry;
  }
  return nullptr;
}

void CardCounts::Refresh() const {
  const Inventory& inventory = Inventory::Current();
  if (avatarcards_count_Txt)
    avatarcards_count_Txt->SetText(std::to_string(inventory.cards[Inventory::kAvatarCard].Quantity()));
  if (namecards_count_Txt)
    namecards_count_Txt->SetText(std::to_string(inventory.cards[Inventory::kRenameCard].Quantity()));
}

bool PurchaseCount::Add(std::int64_t price, std::int64_t coins) {
  if (!CanAdd(price, coins)) return false;
  // The total is worked out anew from the price, not added to. At 500 each with 1200 coins, the
  // second step makes 1000 and the third, needing 1500, is refused.
  Reset(count + 1, price);
  return true;
}

bool PurchaseCount::Remove(std::int64_t price) {
  if (count <= 0) return false;
  Reset(count - 1, price);
  return true;
}

namespace shop {

std::int64_t SpendableCoins() {
  const Ref<MultiplayerManager> online = MultiplayerManager::Instance();
  return online ? online->SpendableCoins() : Inventory::Coins();
}

bool OnPartnerChannel() {
  const Ref<ServerCustomData> data = ServerCustomData::Instance();
  return data && data->activeChannel != GameSettings::Channel::PlayStore;
}

void PlayAlert(int clip) { AudioManager::Instance()->PlaySound(AudioManager::NotifyAlert, clip); }

const std::string& WalletKey() { return MultiplayerManager::Instance()->mywalletkey[0]; }

std::string_view VideoEvent(int adtype) {
  constexpr std::array<std::string_view, 4> kEvents = {"InApp_WatchAd", "Shop_WatchAd", "Spinner_WatchAd",
                                                       "PlayGame_WatchAd"};
  // The video type's number picks the name; one outside the table, such as -1 or 4, gives an empty
  // name.
  return adtype >= 0 && adtype < std::ssize(kEvents) ? kEvents[adtype] : std::string_view();
}

}  // namespace shop
}  // namespace kestrune
