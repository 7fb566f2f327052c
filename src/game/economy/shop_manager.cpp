#include "game/economy/shop_manager.h"

#include "engine/dispatcher.h"
#include "game/audio/audio_manager.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/marketing/social_analytics.h"
#include "game/menu/menu_shell.h"
#include "game/menu/reachability.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/server_custom_data.h"
#include "game/records/inventory.h"

namespace kestrune {
namespace {

constexpr Seconds kToastTime = 1.5f;
constexpr const char* kNoVideo = "Ad failed to load. Please try again later";

// The analytics name of a purchase, by card place.
constexpr std::array<const char*, 4> kCardPurchases = {"Spinnercard_Purchase", "Renamecard_Purchase",
                                                       "Avatarcard_Purchase", "Roomcard_Purchase"};

void PlayAlert(int clip = 0) { AudioManager::Instance()->PlaySound(AudioManager::NotifyAlert, clip); }

}  // namespace

ShopManager::ShopManager(MenuShell& shell, View view, ProfileChange::View profile, ProfileChange::Menu menu)
    : shell_(shell), view_(std::move(view)), profileChange_(*this, shell, std::move(profile), std::move(menu)) {}

void ShopManager::Awake() {
  BecomeInstance();
  profileChange_.InitializeProfanityList();
  view_.closeInsufficientCoins->SetAction([this] {
    PlayClick();
    CloseInsufficientCoinsPanel();
  });
  view_.watch_adBtn_insufficientcoins->SetAction([] {});
  Listen(view_.plusbtn->OnClick, [this] { OnAddOrRemoveCardCount(true); });
  Listen(view_.minubtn->OnClick, [this] { OnAddOrRemoveCardCount(false); });
  Listen(view_.purchaseButton->OnClick, [this] { OnPurchaseButtonClicked(); });
  Listen(view_.watchad_okButton->OnClick, [this] { PurchaseItemWithAd(); });
  Listen(view_.closePurchase->OnClick, [this] {
    PlayClick();
    ClosePurchasePanel();
  });
  Listen(AdsManager::updateOnRewardSuccess, [this](bool status, AdsManager::AdType adtype) {
    MainThreadDispatcher::Instance().Enqueue([life = life(), this, status, adtype] {
      if (*life) OnRewardedAdSuccess(status, adtype);
    });
  });
}

bool ShopManager::RewardedVideoReady() {
  const Ref<AdsManager> ads = AdsManager::Instance();
  return ads && ads->IsRewardedVideoAvailable();
}

void ShopManager::OpenInsufficientCoinsPanel() {
  view_.insuffientCardsOrCoinsParent->SetActive(true);
  view_.insuffientCoinsPanel->SetActive(true);
  view_.watch_adBtn_insufficientcoins->node().SetActive(RewardedVideoReady());
}

void ShopManager::SetAdBtn_InsufficientCoinsPanel(AdsManager::AdType type) {
  using enum AdsManager::AdType;
  if (type == PlayOnlineMatch || type == PlayQuickMatch) {
    view_.watch_adBtn_insufficientcoins->SetAction([this, type] { OnWatchAd(type); });
  } else {
    view_.watch_adBtn_insufficientcoins->SetAction([] {});
  }
}

void ShopManager::CloseInsufficientCoinsPanel() {
  view_.insuffientCoinsPanel->SetActive(false);
  if (!view_.purchasePanel->active()) view_.insuffientCardsOrCoinsParent->SetActive(false);
}

void ShopManager::OnWatchAd(AdsManager::AdType type) {
  CloseInsufficientCoinsPanel();
  if (RewardedVideoReady()) return AdsManager::Instance()->ShowRewardedAd(type);
  PlayAlert();
  shell_.AlertMessage(kNoVideo, kToastTime);
  constexpr const char* kSubEvents[] = {"InApp_WatchAd", "Shop_WatchAd", "Spinner_WatchAd", "PlayGame_WatchAd"};
  const auto number = static_cast<std::size_t>(type);
  GameAnalyticsManager::Instance()->SendEvents("Rewarded_Ad_Click", number < std::size(kSubEvents) ? kSubEvents[number] : "",
                                               "NoAd");
}

void ShopManager::OnInsuffientCardsPanel(CardType cardType) {
  const int place = static_cast<int>(cardType);
  const IInventoryItem& card = Inventory::Current().cards.at(place);
  isRewardedAdReady_ = RewardedVideoReady();
  if (Inventory::Coins() < card.Price() && !isRewardedAdReady_) {
    Log::Info("No way to offer the {}: too few coins and no video", card.Name());
    return;
  }
  OnBuyButtonClicked(ItemType::Card, place + 1);
  if (view_.purchasePanel->active() && Inventory::Coins() < card.Price())
    view_.purchase_text_info->SetText(fmt::format("You don't have {}, Watch Ad to Get It Free!", card.Name()));
}

void ShopManager::OnBuyButtonClicked(ItemType type, int indexNo) {
  PlayClick();
  if (!NetworkReachable()) return shell_.AlertMessage("Please Check Your Internet...", kToastTime);
  if (!MultiplayerManager::isSignIn()) return shell_.ShowLoginPage(true);
  if (type != ItemType::Card || indexNo < 1 || indexNo > std::ssize(Inventory::Current().cards)) {
    Log::Warning("The shop has no item {} of that kind yet", indexNo);
    return;
  }
  selectedCard_ = indexNo - 1;
  selectedShopItem_ = &Inventory::Current().cards[selectedCard_];
  const IInventoryItem& item = *selectedShopItem_;
  view_.item_clicked->SetSprite(view_.carditem[selectedCard_]);
  view_.shopitem_info_txt->SetText(item.Info());
  const std::int64_t coins = Inventory::Coins();
  if (coins < item.Price() && ServerCustomData::Instance()->activeChannel != GameSettings::Channel::PlayStore)
    return shell_.AlertMessage("Not enough coins!", kToastTime);

  view_.insuffientCardsOrCoinsParent->SetActive(true);
  view_.purchase_text_info->SetText("");
  view_.purchaseStatusText->SetText("");
  view_.itempurchased->node().SetActive(false);
  view_.watchad_okText->SetText("Watch Ad");
  if (coins < item.Price()) {
    view_.buymultipleitemspanel->SetActive(false);
    view_.OrText->SetActive(false);
    OnPurchaseItem(false, view_.carditem[selectedCard_]);
  } else {
    temp_item_count_ = 1;
    tempprice_ = item.Price();
    view_.cardspurchasesubtext->SetText(item.Name());
    ShowCount();
    view_.buymultipleitemspanel->SetActive(true);
    view_.OrText->SetActive(isRewardedAdReady_);
    for (const Ref<Button>& button : {view_.plusbtn, view_.minubtn, view_.purchaseButton})
      button->SetInteractable(true);
    view_.adsPanel->SetActive(isRewardedAdReady_);
    isPurchaseWithAd_ = isRewardedAdReady_;
    if (isRewardedAdReady_) view_.purchase_text_info->SetRichText("Watch Ad to Get<br>It Free!");
  }
  view_.purchasePanel->SetActive(true);
}

void ShopManager::OnAddOrRemoveCardCount(bool isadding) {
  if (!selectedShopItem_) return;
  PlayClick();
  const std::int64_t price = selectedShopItem_->Price(), coins = Inventory::Coins();
  if (isadding) {
    if (coins < price * (temp_item_count_ + 1)) {
      view_.plusbtn->SetInteractable(false);
      return;
    }
    ++temp_item_count_;
    view_.purchaseButton->SetInteractable(true);
    view_.minubtn->SetInteractable(true);
    view_.plusbtn->SetInteractable(coins >= price * (temp_item_count_ + 1));
  } else if (temp_item_count_ > 0) {
    --temp_item_count_;
    view_.plusbtn->SetInteractable(true);
  }
  tempprice_ = price * temp_item_count_;
  ShowCount();
  view_.minubtn->SetInteractable(temp_item_count_ > 0);
  if (temp_item_count_ < 1) view_.purchaseButton->SetInteractable(false);
}

void ShopManager::ShowCount() {
  view_.purchasecounttext->SetText(std::to_string(temp_item_count_));
  view_.coinstextincardspurchasepanel->SetText(std::to_string(tempprice_));
}

void ShopManager::OnPurchaseButtonClicked() {
  if (!selectedShopItem_) return;
  PlayClick();
  IInventoryItem& item = *selectedShopItem_;
  if (Inventory::Coins() < item.Price() || temp_item_count_ < 1) return;
  MultiplayerManager& online = *MultiplayerManager::Instance();
  online.ConsumeFromWallet(online.mywalletkey[0], tempprice_, MultiplayerManager::TransactionType::Default);
  item.SetQuantity(item.Quantity() + temp_item_count_);
  OnPurchaseItem(true, view_.carditem[selectedCard_]);
  GameAnalyticsManager::Instance()->SendEvents("Shop_Purchase", kCardPurchases[selectedCard_]);
  SocialAnalytics::LogAppEvent("Shop_Purchase", {{"shop_item", kCardPurchases[selectedCard_]}});
}

void ShopManager::OnPurchaseItem(bool status, const Sprite& itempurchased) {
  view_.purchase_text_info->SetText("");
  view_.buymultipleitemspanel->SetActive(false);
  if (status) {
    view_.adsPanel->SetActive(true);
    AudioManager::Instance()->PlaySound(AudioManager::ChestSounds);
    view_.purchaseStatusText->SetText("Purchase Success!!");
    view_.OrText->SetActive(false);
    view_.watchad_okText->SetText("OK");
    view_.itempurchased->SetSprite(itempurchased);
    view_.itempurchased->node().SetActive(true);
    isPurchaseWithAd_ = false;
  } else {
    PlayAlert(3);
    view_.adsPanel->SetActive(true);
    view_.purchase_text_info->SetText("Low Balance, Watch Ad to Get It Free!");
    view_.watchad_okText->SetText("Watch Ad");
    view_.itempurchased->node().SetActive(false);
    isPurchaseWithAd_ = true;
  }
  profileChange_.ShowCardCounts();
}

void ShopManager::PurchaseItemWithAd() {
  if (!isPurchaseWithAd_) return ClosePurchasePanel();
  PlayClick();
  if (RewardedVideoReady()) return AdsManager::Instance()->ShowRewardedAd(AdsManager::AdType::BuyShopItem);
  PlayAlert();
  shell_.AlertMessage(kNoVideo, kToastTime);
}

void ShopManager::ClosePurchasePanel() {
  view_.purchasePanel->SetActive(false);
  view_.insuffientCardsOrCoinsParent->SetActive(false);
}

void ShopManager::OnRewardedAdSuccess(bool status, AdsManager::AdType adtype) {
  isRewardedAdReady_ = RewardedVideoReady();
  // The shop's other videos come with the rest of the shop.
  if (!status || adtype != AdsManager::AdType::BuyShopItem || !selectedShopItem_) return;
  selectedShopItem_->SetQuantity(selectedShopItem_->Quantity() + 1);
  OnPurchaseItem(true, view_.carditem[selectedCard_]);
  GameAnalyticsManager::Instance()->SendEvents("Rewarded_Ad_Click", "Shop_WatchAd", "Success");
}

}  // namespace kestrune
