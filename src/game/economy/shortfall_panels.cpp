/*
 * Runs the ways out for a player who is short: earn coins by a video, watch one in place of a
 * match fee, get a missing card, or buy cards by the count. A video is only started here; its
 * result comes back through ShopManager, which calls OnCoinsVideoEnded for the coins. The missing
 * card is handed to the purchase panel, while the card purchase panel keeps its own count and pays
 * from the wallet. The insufficient-coins and card panels lie under one parent, which is hidden
 * only when its last child closes.
 */
#include "game/economy/shortfall_panels.h"

#include "engine/log.h"
#include "game/audio/audio_manager.h"
#include "game/economy/purchase_panel.h"
#include "game/economy/shop_catalogue.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/menu/menu_shell.h"
#include "game/menu/reachability.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"

namespace kestrune {

ShortfallPanels::ShortfallPanels(Owner& whole, MenuShell& shell, View view, PurchasePanel& purchase,
                                 const ShopCatalogue& catalogue, CardCounts counts)
    : Owner(PartOf{whole}),
      shell_(shell),
      view_(std::move(view)),
      purchase_(purchase),
      catalogue_(catalogue),
      counts_(std::move(counts)) {
  view_.watchadbtninapp->SetAction([this] { BuyCoinsWithAd(); });
  view_.closeCoinPurchase->SetAction([this] { CloseInAppPurchasePanel(); });
  // The button does nothing until SetAdBtn_InsufficientCoinsPanel says what the video is for.
  view_.watch_adBtn_insufficientcoins->SetAction([] {});
  // The click is played here and not in the close method, which other methods also call after or
  // before a click of their own.
  view_.closeInsufficientCoins->SetAction([this] {
    PlayClick();
    CloseInsufficientCoinsPanel();
  });
  view_.cards_plusbtn->SetAction([this] { Insuffiecient_OnAddOrRemoveCard(true); });
  view_.cards_minubtn->SetAction([this] { Insuffiecient_OnAddOrRemoveCard(false); });
  view_.cards_purchasebtn->SetAction([this] { OnPurchaseCardSuccess(); });
  view_.closeCardPurchase->SetAction([this] {
    PlayClick();
    CloseCardPurchasePanel();
  });
}

void ShortfallPanels::HideParentIfEmpty() const {
  Node& parent = *view_.insuffientCardsOrCoinsParent;
  // Call this after the closing panel has been made inactive, or that panel still counts as open
  // and the parent stays. Hiding the parent without the test would take any other open panel with
  // it.
  if (std::ranges::none_of(parent.children(), &Node::active)) parent.SetActive(false);
}

// The coins panel.

void ShortfallPanels::OpenInAppPurchasePanel() {
  if (!NetworkReachable()) return shell_.AlertMessage(shop::kNoInternet, shop::kToastTime);
  if (!MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(true);
  if (shop::OnPartnerChannel()) return;
  CloseInsufficientCoinsPanel();
  PlayClick();
  shell_.CloseAI_Local_Panel();
  Node& panel = *view_.coinPurchasePanel;
  panel.BringToFront();
  panel.SetActive(true);
  shell_.PushPanelToStack(panel);
}

void ShortfallPanels::CloseInAppPurchasePanel() {
  PlayClick();
  view_.coinPurchasePanel->SetActive(false);
  shell_.PopPanelFromStack(*view_.coinPurchasePanel);
}

void ShortfallPanels::BuyCoinsWithAd() {
  // The type travels with the video, so that ShopManager can tell on its return that coins were
  // asked for.
  if (AdsManager::RewardedVideoReady()) return AdsManager::Instance()->ShowRewardedAd(AdsManager::AdType::BuyCoins);
  shell_.AlertMessage(shop::kNoVideo, shop::kToastTime);
}

void ShortfallPanels::OnCoinsVideoEnded(bool status) {
  // ShopManager has already shown the alert for a video that was not finished.
  if (!status) return;
  AudioManager::Instance()->PlaySound(AudioManager::CoinSound);
  shell_.AlertMessage("Reward success!", shop::kToastTime);
  shell_.CoinAnimationToCounter(view_.watchadbtninapp->node());
  MultiplayerManager::Instance()->AddToWallet(shop::WalletKey(), shop::kCoinsForVideo);
  GameAnalyticsManager::Instance()->SendEvents("Rewarded_Ad_Click", "InApp_WatchAd", "Success");
  GameManager& game = *GameManager::Instance();
  if (game.IsDailytaskActive(DailyTaskType::WatchAds)) game.UpdateDailyTask(DailyTaskType::WatchAds);
}

// The insufficient-coins panel.

void ShortfallPanels::OpenInsufficientCoinsPanel() {
  view_.insuffientCardsOrCoinsParent->SetActive(true);
  view_.insuffientCoinsPanel->SetActive(true);
  // Whether a video is ready is asked once per opening; the button does not change while the panel
  // stays open.
  view_.watch_adBtn_insufficientcoins->node().SetActive(AdsManager::RewardedVideoReady());
}

void ShortfallPanels::SetAdBtn_InsufficientCoinsPanel(AdsManager::AdType type) {
  using enum AdsManager::AdType;
  if (type == PlayOnlineMatch) {
    view_.watch_adBtn_insufficientcoins->SetAction([this] { WatchAdToPlayOnlineMatch(); });
  } else if (type == PlayQuickMatch) {
    view_.watch_adBtn_insufficientcoins->SetAction([this] { WatchAdToPlayQuickMatch(); });
  } else {
    view_.watch_adBtn_insufficientcoins->SetAction([] {});
  }
}

void ShortfallPanels::WatchAdToPlayQuickMatch() { OnWatchAd(AdsManager::AdType::PlayQuickMatch); }
void ShortfallPanels::WatchAdToPlayOnlineMatch() { OnWatchAd(AdsManager::AdType::PlayOnlineMatch); }

void ShortfallPanels::CloseInsufficientCoinsPanel() {
  view_.insuffientCoinsPanel->SetActive(false);
  HideParentIfEmpty();
}

void ShortfallPanels::OnWatchAd(AdsManager::AdType type) {
  // The panel closes whether or not a video can be shown, so the alert below is not left behind
  // it.
  CloseInsufficientCoinsPanel();
  if (AdsManager::RewardedVideoReady()) return AdsManager::Instance()->ShowRewardedAd(type);
  shell_.AlertMessage(shop::kNoVideo, shop::kToastTime);
  GameAnalyticsManager::Instance()->SendEvents("Rewarded_Ad_Click", shop::VideoEvent(static_cast<int>(type)), "NoAd");
}

// The missing card.

void ShortfallPanels::OnInsuffientCardsPanel(ShopCardType cardType) {
  // The kinds count from 0 and the item indices from 1: PrivateRoomkey is 3, so its index is 4.
  const int index = static_cast<int>(cardType) + 1;
  const IInventoryItem* card = ShopItemKey{ShopItemType::Card, index}.Find();
  if (!card) return Log::Warning("There is no card {} to offer", index);
  purchase_.RefreshRewardedAdReady();
  // One way to get the card is enough. With a price of 250 and 200 coins, the offer goes ahead
  // only if a video is ready.
  if (shop::SpendableCoins() < card->Price() && !purchase_.isRewardedAdReady()) {
    return Log::Info("No way to offer the {}: too few coins and no video", card->Name());
  }
  purchase_.OnBuyButtonClicked(ShopItemType::Card, index);
  // The purchase panel may have declined to open, so its text is replaced only when it is open and
  // the coins fall short.
  if (purchase_.open() && shop::SpendableCoins() < card->Price())
    purchase_.SetOfferText(fmt::format("You don't have {}, Watch Ad to Get It Free!", card->Name()));
}

// The card purchase panel.

IInventoryItem& ShortfallPanels::SoldCard() const {
  // The card is looked up at each use, because a cloud load may replace the inventory while the
  // panel is open. isAvatar_ makes the choice, so it must be set first.
  return Inventory::Current().cards[isAvatar_ ? Inventory::kAvatarCard : Inventory::kRenameCard];
}

void ShortfallPanels::OpenCardPurchasePanel(ShopCardType card) {
  PlayClick();
  // SoldCard can tell only these two apart; any other kind would be sold as a Rename Card.
  if (card != ShopCardType::AvatarCard && card != ShopCardType::RenameCard)
    return Log::Warning("The card purchase panel sells only Rename Cards and Avatar Cards");
  if (!NetworkReachable()) return shell_.AlertMessage(shop::kNoInternet, shop::kToastTime);
  if (!MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(true);
  isAvatar_ = card == ShopCardType::AvatarCard;
  // A count left from an earlier opening must not carry over to a card with another price.
  count_ = {};
  const IInventoryItem& sold = SoldCard();
  view_.insufficientcards_title->SetText(sold.Name());
  // GetItemImage takes the place, counted from 0, unlike the index in OnInsuffientCardsPanel.
  // Without a look the picture stays as it was.
  if (const std::optional<ItemLook> look = catalogue_.GetItemImage(ShopItemType::Card, static_cast<int>(card)))
    view_.cardImage_In_Insuffienetpanel->SetSprite(look->picture);
  ShowCardCount();
  // Plus starts enabled even when the coins cover no card; the first tap finds that out.
  view_.cards_plusbtn->SetInteractable(true);
  view_.insuffientCardsOrCoinsParent->SetActive(true);
  // An open panel is already on the stack, and a second push would need a second pop.
  if (!view_.insuffientCardsPanel->active()) shell_.PushPanelToStack(*view_.insuffientCardsPanel);
  view_.insuffientCardsPanel->SetActive(true);
}

void ShortfallPanels::Insuffiecient_OnAddOrRemoveCard(bool isadding) {
  PlayClick();
  const std::int64_t price = SoldCard().Price(), coins = shop::SpendableCoins();
  if (isadding) {
    // A refused step leaves count and total alone, so the labels are still right. At a price of
    // 500 with 1200 coins, the third tap disables plus at a count of 2.
    if (!count_.Add(price, coins)) {
      view_.cards_plusbtn->SetInteractable(false);
      return;
    }
  } else if (count_.Remove(price)) {
    // A lower total may leave room for one more. The coins are not tested here, since the next Add
    // does that.
    view_.cards_plusbtn->SetInteractable(true);
  }
  ShowCardCount();
}

void ShortfallPanels::ShowCardCount() {
  view_.insufficinetcards_QuantityTxt->SetText(std::to_string(count_.count));
  view_.insuffiecientcards_coinAmounttxt->SetText(std::to_string(count_.total));
  // With none chosen there is nothing to buy or take away. Plus is left to the callers, as it
  // depends on the coins.
  view_.cards_purchasebtn->SetInteractable(count_.count >= 1);
  view_.cards_minubtn->SetInteractable(count_.count >= 1);
}

void ShortfallPanels::OnPurchaseCardSuccess() {
  PlayClick();
  if (count_.count <= 0) return shell_.AlertMessage("Something went wrong!", 1);
  // The whole total, against the coins that are not promised to a debit still on its way.
  if (shop::SpendableCoins() < count_.total) {
    view_.cards_plusbtn->SetInteractable(false);
    return Log::Info("{} cards for {} coins are more than can be spent", count_.count, count_.total);
  }
  MultiplayerManager& online = *MultiplayerManager::Instance();
  // A total of 0 skips the wallet altogether. When the wallet turns the request down, no card is
  // given and the panel stays open with its count for another try.
  if (count_.total > 0 &&
      !online.ConsumeFromWallet(shop::WalletKey(), count_.total, MultiplayerManager::TransactionType::Default)) {
    return shell_.AlertMessage("Something went wrong! Try again.", shop::kToastTime);
  }
  IInventoryItem& card = SoldCard();
  // The cards are added only after the wallet has taken the request, and saved below once the
  // quantity is set.
  card.SetQuantity(card.Quantity() + count_.count);
  counts_.Refresh();
  CloseCardPurchasePanel();
  shell_.AlertMessage("Purchase success!", shop::kToastTime);
  Inventory::SaveInventory();
}

void ShortfallPanels::CloseCardPurchasePanel() {
  // The active state is read before it is cleared, so that closing a panel that is not open pops
  // nothing.
  if (view_.insuffientCardsPanel->active()) shell_.PopPanelFromStack(*view_.insuffientCardsPanel);
  view_.insuffientCardsPanel->SetActive(false);
  HideParentIfEmpty();
  counts_.Refresh();
}

}  // namespace kestrune
