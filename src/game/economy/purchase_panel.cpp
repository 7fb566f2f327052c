/*
 * Sells one shop item at a time, either for coins or for a rewarded video. A tap on a buy button
 * selects the item and opens the panel in one of two states: a count chooser when the spendable
 * coins cover one, or the video offer when they don't. Paying debits the wallet before the
 * quantity grows, while a finished video adds a single item. Both routes meet in OnPurchaseItem,
 * which only changes what is shown. The selection is kept as a key and looked up afresh at each
 * step, so no item pointer outlives a call.
 */
#include "game/economy/purchase_panel.h"

#include "engine/log.h"
#include "game/audio/audio_manager.h"
#include "game/economy/shop_catalogue.h"
#include "game/marketing/ads_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/loop_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/menu_shell.h"
#include "game/menu/reachability.h"
#include "game/online/multiplayer_manager.h"

namespace kestrune {

PurchasePanel::PurchasePanel(Owner& whole, MenuShell& shell, View view, ShopCatalogue& catalogue, CardCounts counts)
    : Owner(PartOf{whole}), shell_(shell), view_(std::move(view)), catalogue_(catalogue), counts_(std::move(counts)) {
  view_.plusbtn->SetAction([this] { OnAddOrRemoveCardCount(true); });
  view_.minubtn->SetAction([this] { OnAddOrRemoveCardCount(false); });
  view_.watchad_okButton->SetAction([this] { PurchaseItemWithAd(); });
  view_.closePurchase->SetAction([this] {
    PlayClick();
    ClosePurchasePanel();
  });
}

// Keys count items from 1 and the catalogue's pictures from 0, hence the minus one. An item
// without a picture gets an empty look instead of an error.
ItemLook PurchasePanel::LookOf(const ShopItemKey& key) const {
  return catalogue_.GetItemImage(key.type, key.index - 1).value_or(ItemLook{});
}

// `indexNo` counts from 1. Each early return comes before the panel is touched, so a refused tap
// leaves it as it was.
void PurchasePanel::OnBuyButtonClicked(ShopItemType type, int indexNo) {
  PlayClick();
  if (!NetworkReachable()) return shell_.AlertMessage(shop::kNoInternet, shop::kToastTime);
  if (!MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(true);
  const ShopItemKey key{type, indexNo};
  const IInventoryItem* found = key.Find();
  if (!found) return Log::Warning("The shop has no item {} of kind {}", indexNo, static_cast<int>(type));
  const IInventoryItem& item = *found;
  selected_ = key;
  catalogue_.OnShopItemClick(type, indexNo - 1, item.Info());
  const std::int64_t coins = shop::SpendableCoins();
  // On the partner channel a shortage ends here with a message, so the video offer below is for
  // the other channels.
  if (coins < item.Price() && shop::OnPartnerChannel())
    return shell_.AlertMessage("Not enough coins!", shop::kToastTime);

  view_.insuffientCardsOrCoinsParent->SetActive(true);
  // The panel is reused, so the result of the last purchase and the OK look of the video button
  // have to be cleared first.
  view_.purchase_text_info->SetText("");
  view_.purchaseStatusText->SetText("");
  view_.itempurchased.SetActive(false);
  SetVideoLook(true);
  const ItemLook look = LookOf(key);
  view_.shopItemImageinMultipleBuyPanel.Show(look);
  view_.shopItemImageinMultipleBuyPanel.SetActive(true);
  view_.cardspurchasesubtext->SetText(item.Name());
  view_.purchaseiteminfo->SetText(item.Info());
  if (coins < item.Price()) {
    view_.buymultipleitemspanel->SetActive(false);
    view_.OrText->SetActive(false);
    OnPurchaseItem(false, key, item);
  } else {
    count_.Reset(1, item.Price());
    ShowCount();
    view_.buymultipleitemspanel->SetActive(true);
    // The "or" stands between paying and the video, so it shows only with the video.
    view_.OrText->SetActive(isRewardedAdReady_);
    // An earlier visit may have left some of these switched off, for instance after counting down
    // to zero.
    for (const Ref<Button>& button : {view_.plusbtn, view_.minubtn, view_.purchaseButton})
      button->SetInteractable(true);
    view_.adsPanel->SetActive(isRewardedAdReady_);
    if (isRewardedAdReady_) {
      view_.purchase_text_info->SetRichText("Watch Ad to Get<br>It Free!");
      isPurchaseWithAd_ = true;
    }
  }
  // On the menu's stack, so that Back closes it before what lies under it.
  if (!open()) shell_.PushPanelToStack(*view_.purchasePanel);
  view_.purchasePanel->SetActive(true);
  // Bound at each opening, unlike the other buttons, which the constructor binds once.
  view_.purchaseButton->SetAction([this] { OnPurchaseButtonClicked(); });
}

// Counts against the coins that a payment could take now, so that the total shown can be paid.
void PurchasePanel::OnAddOrRemoveCardCount(bool isadding) {
  // A cloud load may have removed the item while the panel was open; the tap then does nothing.
  const IInventoryItem* item = selectedShopItem();
  if (!item) return;
  PlayClick();
  const std::int64_t price = item->Price(), coins = shop::SpendableCoins();
  if (isadding) {
    // A refused step only switches plus off, and the count and total stay. With a price of 50 and
    // 120 spendable coins, the count goes from 1 to 2 for 100; a third would need 150, so plus
    // goes off.
    if (!count_.Add(price, coins)) {
      view_.plusbtn->SetInteractable(false);
      return;
    }
    view_.purchaseButton->SetInteractable(true);
    view_.minubtn->SetInteractable(true);
    view_.plusbtn->SetInteractable(count_.CanAdd(price, coins));
  } else if (count_.Remove(price)) {
    view_.plusbtn->SetInteractable(true);
  }
  ShowCount();
  // The count may go down to 0, where both minus and the purchase button are off. The next
  // successful plus switches them on again.
  view_.minubtn->SetInteractable(count_.count > 0);
  if (count_.count < 1) view_.purchaseButton->SetInteractable(false);
}

void PurchasePanel::ShowCount() {
  view_.purchasecounttext->SetText(std::to_string(count_.count));
  view_.coinstextincardspurchasepanel->SetText(std::to_string(count_.total));
}

void PurchasePanel::OnPurchaseButtonClicked() {
  PlayClick();
  IInventoryItem* found = selectedShopItem();
  if (!found) return Log::Warning("The item to pay for is gone from the inventory");
  IInventoryItem& item = *found;
  // The whole total, against the coins that are not promised to a debit still on its way.
  if (count_.count < 1 || shop::SpendableCoins() < count_.total) {
    Log::Info("{} x {} for {} coins is more than can be spent", count_.count, item.Name(), count_.total);
    Inventory::SaveInventory();
    catalogue_.LoadShop();
    return;
  }
  // A debit that the wallet never receives would give the items away.
  MultiplayerManager& online = *MultiplayerManager::Instance();
  // A total of zero skips the wallet, so an item priced at 0 is granted without a debit.
  if (count_.total > 0 &&
      !online.ConsumeFromWallet(shop::WalletKey(), count_.total, MultiplayerManager::TransactionType::Default)) {
    return shell_.AlertMessage("Something went wrong! Try again.", shop::kToastTime);
  }
  // Raised before OnPurchaseItem, whose refresh of the card counts should already see the new
  // quantity.
  item.SetQuantity(item.Quantity() + count_.count);
  OnPurchaseItem(true, *selected_, item);
  // An item whose name has no shop entry is still sold, but sends no purchase events.
  if (const ShopName* name = ShopNameOf(item.Name())) {
    GameAnalyticsManager::Instance()->SendEvents("Shop_Purchase", name->purchase_event);
    SocialAnalytics::LogAppEvent("Shop_Purchase", {{"shop_item", std::string(name->purchase_event)}});
  }
  Inventory::SaveInventory();
  catalogue_.LoadShop();
}

// Neither pays nor grants: callers with a true `status` have already added the items. It also sets
// `isPurchaseWithAd_`, which decides whether the next tap on the shared button plays a video or
// closes the panel.
void PurchasePanel::OnPurchaseItem(bool status, const ShopItemKey& key, const IInventoryItem& item) {
  view_.purchase_text_info->SetText("");
  view_.buymultipleitemspanel->SetActive(false);
  if (status) {
    view_.adsPanel->SetActive(true);
    AudioManager::Instance()->PlaySound(AudioManager::ChestSounds);
    view_.purchaseStatusText->SetText("Purchase Success!!");
    view_.OrText->SetActive(false);
    SetVideoLook(false);
    view_.itempurchased.Show(LookOf(key));
    view_.itempurchased.SetActive(true);
    view_.shopItemImageinMultipleBuyPanel.SetActive(false);
    isPurchaseWithAd_ = false;
    ReportPurchase(item);
  } else {
    shop::PlayAlert(3);
    view_.adsPanel->SetActive(true);
    view_.purchase_text_info->SetText("Low Balance, Watch Ad to Get It Free!");
    SetVideoLook(true);
    view_.itempurchased.SetActive(false);
    isPurchaseWithAd_ = true;
  }
  counts_.Refresh();
}

void PurchasePanel::ReportPurchase(const IInventoryItem& item) {
  if (const Ref<LoopManager> loop = LoopManager::Instance()) {
    // The price sent is that of one item, not the total: three at 50 are reported as 50.
    loop->SendPlayerDetailsLoop("Shop", "Shop", item.Name(), std::to_string(item.Price()),
                                MultiplayerManager::Instance()->myplayerid);
  }
}

void PurchasePanel::SetVideoLook(bool video) {
  view_.watchad_okText->SetText(video ? "Watch Ad" : "OK");
  view_.watchad_okIcon->SetSprite(video ? view_.watchadbtn : view_.okbtn);
}

void PurchasePanel::SetOfferText(const std::string& text) { view_.purchase_text_info->SetText(text); }

void PurchasePanel::PurchaseItemWithAd() {
  // After a success the button reads OK, and a tap on it just closes the panel.
  if (!isPurchaseWithAd_) return ClosePurchasePanel();
  PlayClick();
  // Asked afresh, since `isRewardedAdReady_` holds the answer of the last refresh and may be out
  // of date.
  if (!AdsManager::RewardedVideoReady()) return shell_.AlertMessage(shop::kNoVideo, shop::kToastTime);
  // The video is owed to this item, whatever the panel shows by the time it ends.
  video_for_ = selected_;
  AdsManager::Instance()->ShowRewardedAd(AdsManager::AdType::BuyShopItem);
}

void PurchasePanel::ClosePurchasePanel() {
  // Must come before the panel is hidden, because open() reads whether it is active. A second call
  // then pops nothing.
  if (open()) shell_.PopPanelFromStack(*view_.purchasePanel);
  view_.purchasePanel->SetActive(false);
  view_.insuffientCardsOrCoinsParent->SetActive(false);
}

void PurchasePanel::OnVideoEnded(bool status) {
  // Taken and cleared in one step, whether or not the reward was earned, so one request can grant
  // at most one item.
  const std::optional<ShopItemKey> owed = std::exchange(video_for_, std::nullopt);
  if (!status) return;
  if (!owed) return Log::Warning("A video for a shop item ended, but none was asked for");
  IInventoryItem* item = owed->Find();
  if (!item) return Log::Warning("The item that a video was for is gone from the inventory");
  // A video gives one item, whatever count the chooser shows.
  item->SetQuantity(item->Quantity() + 1);
  // The panel shows the result only if it still offers that item; it may have been opened for another since.
  if (selected_ == owed) {
    OnPurchaseItem(true, *owed, *item);
  } else {
    ReportPurchase(*item);
  }
  catalogue_.LoadShop();
  // OnPurchaseItem has refreshed these already when it ran; the other branch has not.
  counts_.Refresh();
  GameAnalyticsManager::Instance()->SendEvents("Rewarded_Ad_Click", "Shop_WatchAd", "Success");
}

}  // namespace kestrune
