// The purchase panel: one card or emoji, bought for coins, several at once, or given for a rewarded video. It offers
// the count that the spendable coins cover, pays the total through the wallet and adds the items at once. It finds the
// item again when it pays or grants, for a cloud load may have replaced the inventory since it opened.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/widgets/button.h"
#include "game/economy/shop_items.h"
#include "game/marketing/ads_manager.h"

namespace kestrune {

class MenuShell;
class ShopCatalogue;

class PurchasePanel : public Owner {
 public:
  struct View {
    Ref<Node> insuffientCardsOrCoinsParent;  // Over this panel and the shortfall panels.
    Ref<Node> purchasePanel;
    Ref<Button> closePurchase;
    // What is being bought: its picture, name and description.
    ItemPicture shopItemImageinMultipleBuyPanel;
    Ref<Label> cardspurchasesubtext, purchaseiteminfo;
    // The count chooser.
    Ref<Node> buymultipleitemspanel;
    Ref<Label> purchasecounttext, coinstextincardspurchasepanel;
    Ref<Button> plusbtn, minubtn, purchaseButton;
    // The result, and the video.
    ItemPicture itempurchased;
    Ref<Label> purchaseStatusText, purchase_text_info;
    Ref<Node> OrText, adsPanel;
    Ref<Button> watchad_okButton;
    Ref<Label> watchad_okText;
    Ref<Image> watchad_okIcon;
    Sprite watchadbtn, okbtn;  // The two looks of that button's icon.
  };

  PurchasePanel(Owner& whole, MenuShell& shell, View view, ShopCatalogue& catalogue, CardCounts counts);

  void OnBuyButtonClicked(ShopItemType type, int indexNo);
  void OnAddOrRemoveCardCount(bool isadding);
  void OnPurchaseButtonClicked();
  // The watch-video button, which says OK once the item is obtained.
  void PurchaseItemWithAd();
  void ClosePurchasePanel();
  // A video for a shop item has ended; `status` says whether it earned its reward.
  void OnVideoEnded(bool status);

  void RefreshRewardedAdReady() { isRewardedAdReady_ = AdsManager::RewardedVideoReady(); }
  bool isRewardedAdReady() const { return isRewardedAdReady_; }
  void SetOfferText(const std::string& text);
  bool open() const { return view_.purchasePanel->active(); }
  // The item being bought, found in the inventory as it is now.
  IInventoryItem* selectedShopItem() const { return selected_ ? selected_->Find() : nullptr; }
  int temp_item_count() const { return count_.count; }
  std::int64_t tempprice() const { return count_.total; }
  // The item that a video under way was asked for, if any.
  std::optional<ShopItemKey> video_for() const { return video_for_; }

 private:
  void OnPurchaseItem(bool status, const ShopItemKey& key, const IInventoryItem& item);
  // The lead-form report of an item obtained.
  static void ReportPurchase(const IInventoryItem& item);
  void SetVideoLook(bool video);
  void ShowCount();
  ItemLook LookOf(const ShopItemKey& key) const;

  MenuShell& shell_;
  View view_;
  ShopCatalogue& catalogue_;
  CardCounts counts_;
  std::optional<ShopItemKey> selected_;
  std::optional<ShopItemKey> video_for_;
  PurchaseCount count_;
  bool isRewardedAdReady_ = false;
  bool isPurchaseWithAd_ = false;
};

}  // namespace kestrune
