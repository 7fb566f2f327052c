// The shop of the menu scene. For now it holds what the menu needs of it when the player is short: the offer of a
// rewarded video in place of a match's entry fee, and the offer of a missing card, which the purchase panel sells for
// coins or gives for a video. Coins change only by a wallet request; the cards change on the device at once.
#pragma once

#include <array>
#include <cstdint>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game/economy/profile_change.h"
#include "game/marketing/ads_manager.h"

namespace kestrune {

class MenuShell;
class IInventoryItem;

class ShopManager final : public Single<ShopManager> {
 public:
  enum class ItemType { Card, Emoji };
  // A card's place in the inventory.
  enum class CardType { SpinnerCard, RenameCard, AvatarCard, PrivateRoomkey };

  struct View {
    Ref<Node> insuffientCardsOrCoinsParent;  // Over the shortfall panels and the purchase panel.
    // Too few coins for a match.
    Ref<Node> insuffientCoinsPanel;
    Ref<Button> watch_adBtn_insufficientcoins, closeInsufficientCoins;
    // Buying one kind of item.
    Ref<Node> purchasePanel;
    Ref<Image> item_clicked;
    Ref<Label> cardspurchasesubtext, shopitem_info_txt;
    Ref<Node> buymultipleitemspanel;
    Ref<Label> purchasecounttext, coinstextincardspurchasepanel;
    Ref<Button> plusbtn, minubtn, purchaseButton;
    Ref<Node> OrText, adsPanel;
    Ref<Button> watchad_okButton;
    Ref<Label> watchad_okText;
    Ref<Label> purchase_text_info, purchaseStatusText;
    Ref<Image> itempurchased;
    Ref<Button> closePurchase;
    std::array<Sprite, 4> carditem;  // By card place.
  };

  ShopManager(MenuShell& shell, View view, ProfileChange::View profile, ProfileChange::Menu menu);

  void OpenInsufficientCoinsPanel();
  // What the panel's video is for: a random match or a match on this device. Any other leaves it doing nothing.
  void SetAdBtn_InsufficientCoinsPanel(AdsManager::AdType type);
  void CloseInsufficientCoinsPanel();

  // Offers a card that the player lacks: for coins when they cover it, for a video when one is ready, else not at all.
  void OnInsuffientCardsPanel(CardType cardType);
  // Opens the purchase panel for the card or emoji of that index (1-based). Only cards are sold yet.
  void OnBuyButtonClicked(ItemType type, int indexNo);
  void OnAddOrRemoveCardCount(bool isadding);
  void OnPurchaseButtonClicked();
  // The watch-video button, which says OK once the item is bought.
  void PurchaseItemWithAd();
  void ClosePurchasePanel();

  // The name and avatar change.
  void OpenAvatarUpdatePanel() { profileChange_.OpenAvatarUpdatePanel(); }
  void OpenNameUpdatePanel() { profileChange_.OpenNameUpdatePanel(); }
  void CloseAvatarUpdatePanel() { profileChange_.CloseAvatarUpdatePanel(); }
  void CloseNameUpdatePanel() { profileChange_.CloseNameUpdatePanel(); }
  void OnSelectAvatar(int avatarno) { profileChange_.OnSelectAvatar(avatarno); }
  void OnConfirmAvatar() { profileChange_.OnConfirmAvatar(); }
  void OnConfirmName() { profileChange_.OnConfirmName(); }
  void InitializeProfanityList() { profileChange_.InitializeProfanityList(); }
  const ProfileChange& profileChange() const { return profileChange_; }

  int temp_item_count() const { return temp_item_count_; }
  std::int64_t tempprice() const { return tempprice_; }

 private:
  void Awake() override;
  void OnWatchAd(AdsManager::AdType type);
  void OnPurchaseItem(bool status, const Sprite& itempurchased);
  void OnRewardedAdSuccess(bool status, AdsManager::AdType adtype);
  void ShowCount();
  static bool RewardedVideoReady();

  MenuShell& shell_;
  View view_;
  IInventoryItem* selectedShopItem_ = nullptr;
  int selectedCard_ = 0;
  int temp_item_count_ = 0;
  std::int64_t tempprice_ = 0;
  bool isRewardedAdReady_ = false;
  bool isPurchaseWithAd_ = false;
  ProfileChange profileChange_;
};

}  // namespace kestrune
