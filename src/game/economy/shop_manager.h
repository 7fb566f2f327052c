// The shop of the menu scene: the page that sells the four cards and the sixteen emojis for coins or a rewarded
// video, the purchase panel, and the panels for a player who is short of coins or of a card. Each is a class of its
// own; this holds them, takes the player's inventory when the records are there (at once without a network, else
// when the cloud load brings them), keeps taps that need the inventory waiting until then, and hands each rewarded
// video that the shop started to the part that asked for it. Coins change only by a wallet request; items change on
// the device at once.
#pragma once

#include <functional>

#include "game/economy/profile_change.h"
#include "game/economy/purchase_panel.h"
#include "game/economy/shop_catalogue.h"
#include "game/economy/shortfall_panels.h"
#include "game/menu/menu_shop.h"

namespace kestrune {

class ShopManager final : public Single<ShopManager>, public MenuShop {
 public:
  using ItemType = ShopItemType;
  using CardType = ShopCardType;

  struct View {
    ShopCatalogue::View catalogue;
    PurchasePanel::View purchase;
    ShortfallPanels::View shortfall;
    // The owned Rename and Avatar Cards on the name and avatar change's panels, which the shop keeps up to date.
    CardCounts cardCounts;
  };

  ShopManager(MenuShell& shell, View view, ProfileChange::View profile, ProfileChange::Menu menu);

  // The page.
  void ShowShopPanel();
  void CloseShopPanel() { catalogue.CloseShopPanel(); }
  // The look of card or emoji place `index`: imagetype 0 is a card, 1 an emoji.
  std::optional<ItemLook> GetItemImage(int imagetype, int index) const {
    return catalogue.GetItemImage(imagetype, index);
  }

  // The purchase panel, for the card or emoji of a 1-based index.
  void OnBuyButtonClicked(ItemType type, int indexNo);
  void OnAddOrRemoveCardCount(bool isadding) { purchase.OnAddOrRemoveCardCount(isadding); }
  void OnPurchaseButtonClicked() { purchase.OnPurchaseButtonClicked(); }
  void PurchaseItemWithAd() { purchase.PurchaseItemWithAd(); }
  void ClosePurchasePanel() { purchase.ClosePurchasePanel(); }
  IInventoryItem* selectedShopItem() const { return purchase.selectedShopItem(); }
  int temp_item_count() const { return purchase.temp_item_count(); }
  std::int64_t tempprice() const { return purchase.tempprice(); }

  // The coins panel.
  void OpenInAppPurchasePanel() { shortfall.OpenInAppPurchasePanel(); }
  void CloseInAppPurchasePanel() { shortfall.CloseInAppPurchasePanel(); }
  void BuyCoinsWithAd() { shortfall.BuyCoinsWithAd(); }
  // What the menu opens when the player is short.
  void OpenInsufficientCoinsPanel() override { shortfall.OpenInsufficientCoinsPanel(); }
  void SetAdBtn_InsufficientCoinsPanel(AdsManager::AdType type) override {
    shortfall.SetAdBtn_InsufficientCoinsPanel(type);
  }
  void CloseInsufficientCoinsPanel() { shortfall.CloseInsufficientCoinsPanel(); }
  void OnWatchAd(AdsManager::AdType type) { shortfall.OnWatchAd(type); }
  void OnInsuffientCardsPanel(CardType cardType);
  void OfferPrivateRoomKey() override { OnInsuffientCardsPanel(CardType::PrivateRoomkey); }
  // The card purchase panel, for the Rename Card or the Avatar Card.
  void OpenCardPurchasePanel(CardType card);
  void Insuffiecient_OnAddOrRemoveCard(bool isadding) { shortfall.Insuffiecient_OnAddOrRemoveCard(isadding); }
  void OnPurchaseCardSuccess() { shortfall.OnPurchaseCardSuccess(); }
  void CloseCardPurchasePanel() { shortfall.CloseCardPurchasePanel(); }

  // The name and avatar change.
  // They wait for the records as the shop's openings do: a change spends a card.
  void OpenAvatarUpdatePanel() override {
    WhenLoaded([this] { profileChange.OpenAvatarUpdatePanel(); });
  }
  void OpenNameUpdatePanel() override {
    WhenLoaded([this] { profileChange.OpenNameUpdatePanel(); });
  }
  void CloseAvatarUpdatePanel() { profileChange.CloseAvatarUpdatePanel(); }
  void CloseNameUpdatePanel() { profileChange.CloseNameUpdatePanel(); }
  void OnSelectAvatar(int avatarno) { profileChange.OnSelectAvatar(avatarno); }
  void OnConfirmAvatar() { profileChange.OnConfirmAvatar(); }
  void OnConfirmName() { profileChange.OnConfirmName(); }
  void InitializeProfanityList() { profileChange.InitializeProfanityList(); }

  // Whether the inventory has been taken. Until then, while a sign-in can still bring the records, the openings above
  // wait, and the last one asked for goes ahead once they are there.
  bool loaded() const { return catalogue.loaded(); }

 private:
  MenuShell& shell_;
  View view_;  // First: the parts below take their pieces of it.

 public:
  ShopCatalogue catalogue;
  PurchasePanel purchase;
  ShortfallPanels shortfall;
  ProfileChange profileChange;

 private:
  void Awake() override;
  void Start() override;
  void OnPlayerDataLoadFromCloud();
  void Load();
  void WhenLoaded(std::function<void()> action);
  void OnRewardedAdSuccess(bool status, AdsManager::AdType adtype);
  void OnRewardSuccessHelperFunc(bool status, AdsManager::AdType adtype);

  std::function<void()> waiting_;
};

}  // namespace kestrune
