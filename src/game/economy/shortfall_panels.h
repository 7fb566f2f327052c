// The panels for a player who is short: the coins panel, where a rewarded video earns coins; the insufficient-coins
// panel, whose video pays for a match instead of its fee; the offer of a missing card through the purchase panel; and
// the card purchase panel, which sells Rename Cards or Avatar Cards by the count, from the name and avatar change.
#pragma once

#include <cstdint>

#include "engine/widgets/button.h"
#include "game/economy/shop_items.h"
#include "game/marketing/ads_manager.h"

namespace kestrune {

class MenuShell;
class PurchasePanel;
class ShopCatalogue;

class ShortfallPanels : public Owner {
 public:
  struct View {
    Ref<Node> insuffientCardsOrCoinsParent;  // Shared with the purchase panel.
    // The coins panel.
    Ref<Node> coinPurchasePanel;
    Ref<Button> watchadbtninapp, closeCoinPurchase;
    // Too few coins for a match.
    Ref<Node> insuffientCoinsPanel;
    Ref<Button> watch_adBtn_insufficientcoins, closeInsufficientCoins;
    // The card purchase panel.
    Ref<Node> insuffientCardsPanel;
    Ref<Label> insufficientcards_title, insufficinetcards_QuantityTxt, insuffiecientcards_coinAmounttxt;
    Ref<Image> cardImage_In_Insuffienetpanel;
    Ref<Button> cards_plusbtn, cards_minubtn, cards_purchasebtn, closeCardPurchase;
  };

  ShortfallPanels(Owner& whole, MenuShell& shell, View view, PurchasePanel& purchase, const ShopCatalogue& catalogue,
                  CardCounts counts);

  void OpenInAppPurchasePanel();
  void CloseInAppPurchasePanel();
  void BuyCoinsWithAd();
  // A video for coins has ended.
  void OnCoinsVideoEnded(bool status);

  void OpenInsufficientCoinsPanel();
  // What the panel's video is for: a random match or a match on this device. Any other leaves it doing nothing.
  void SetAdBtn_InsufficientCoinsPanel(AdsManager::AdType type);
  void CloseInsufficientCoinsPanel();
  void OnWatchAd(AdsManager::AdType type);
  // The two things that the panel's video may be for.
  void WatchAdToPlayQuickMatch();
  void WatchAdToPlayOnlineMatch();

  // Offers a card that the player lacks: for coins when they cover it, for a video when one is ready, else not at all.
  void OnInsuffientCardsPanel(ShopCardType cardType);

  // Opens the card purchase panel for the Rename Card or the Avatar Card, at a count of none.
  void OpenCardPurchasePanel(ShopCardType card);
  void Insuffiecient_OnAddOrRemoveCard(bool isadding);
  void OnPurchaseCardSuccess();
  void CloseCardPurchasePanel();

  bool isAvatar() const { return isAvatar_; }
  int cards_count_temp() const { return count_.count; }
  std::int64_t cards_tempprice() const { return count_.total; }

 private:
  IInventoryItem& SoldCard() const;
  void ShowCardCount();
  // Hides the common parent once nothing on it is open.
  void HideParentIfEmpty() const;

  MenuShell& shell_;
  View view_;
  PurchasePanel& purchase_;
  const ShopCatalogue& catalogue_;
  CardCounts counts_;
  PurchaseCount count_;
  bool isAvatar_ = false;
};

}  // namespace kestrune
