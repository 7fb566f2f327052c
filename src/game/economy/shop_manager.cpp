#include "game/economy/shop_manager.h"

#include "engine/dispatcher.h"
#include "engine/log.h"
#include "game/marketing/game_analytics_manager.h"
#include "game/menu/menu_shell.h"
#include "game/menu/reachability.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"

namespace kestrune {

ShopManager::ShopManager(MenuShell& shell, View view, ProfileChange::View profile, ProfileChange::Menu menu)
    : shell_(shell),
      view_(std::move(view)),
      catalogue(*this, shell, view_.catalogue,
                ShopCatalogue::Hooks{.buy = [this](ItemType type, int index) { OnBuyButtonClicked(type, index); },
                                     .opened =
                                         [this] {
                                           purchase.ClosePurchasePanel();
                                           purchase.RefreshRewardedAdReady();
                                         },
                                     .closed = [this] { purchase.ClosePurchasePanel(); }}),
      purchase(*this, shell, view_.purchase, catalogue, view_.cardCounts),
      shortfall(*this, shell, view_.shortfall, purchase, catalogue, view_.cardCounts),
      profileChange(*this, shell, std::move(profile), std::move(menu)) {}

void ShopManager::Awake() {
  BecomeInstance();
  MenuShop::PlugIn(*this);
  profileChange.InitializeProfanityList();
  Listen(AdsManager::updateOnRewardSuccess, &ShopManager::OnRewardedAdSuccess);
  Listen(CloudPlayerData::OnPlayerDataLoadQuorvane, &ShopManager::OnPlayerDataLoadFromCloud);
}

// Without a network no cloud load will come, so the records on the device are the ones to show.
void ShopManager::Start() {
  if (!NetworkReachable()) Load();
}

// The cloud save may raise this from inside its own work, so the reload waits for the end of the frame.
void ShopManager::OnPlayerDataLoadFromCloud() {
  Run([this]() -> Routine {
    co_await EndOfFrame();
    Load();
  });
}

void ShopManager::Load() {
  catalogue.Load(Inventory::Current());
  if (std::function<void()> action = std::exchange(waiting_, {})) action();
}

// Without a network, or with nobody signed in or signing in, no load may come, and the action goes no further than its
// alert or the sign-in prompt, which it gives before it reads the inventory.
void ShopManager::WhenLoaded(std::function<void()> action) {
  const bool load_coming = MultiplayerManager::isSignIn() || MultiplayerManager::isSigningIn();
  if (loaded() || !NetworkReachable() || !load_coming) return action();
  Log::Info("The shop has no inventory yet; the tap waits for it");
  waiting_ = std::move(action);
}

void ShopManager::ShowShopPanel() {
  WhenLoaded([this] { catalogue.ShowShopPanel(); });
}

void ShopManager::OnBuyButtonClicked(ItemType type, int indexNo) {
  WhenLoaded([this, type, indexNo] { purchase.OnBuyButtonClicked(type, indexNo); });
}

void ShopManager::OnInsuffientCardsPanel(CardType cardType) {
  WhenLoaded([this, cardType] { shortfall.OnInsuffientCardsPanel(cardType); });
}

void ShopManager::OpenCardPurchasePanel(CardType card) {
  WhenLoaded([this, card] { shortfall.OpenCardPurchasePanel(card); });
}

void ShopManager::OnRewardedAdSuccess(bool status, AdsManager::AdType adtype) {
  MainThreadDispatcher::Instance().Enqueue([life = life(), this, status, adtype] {
    if (*life) OnRewardSuccessHelperFunc(status, adtype);
  });
}

void ShopManager::OnRewardSuccessHelperFunc(bool status, AdsManager::AdType adtype) {
  using enum AdsManager::AdType;
  purchase.RefreshRewardedAdReady();
  const std::string_view event = shop::VideoEvent(static_cast<int>(adtype));
  if (!status) {
    shell_.AlertMessage("Don't miss out! Watch the full ad to get your reward.", shop::kToastTime);
    if (!event.empty()) GameAnalyticsManager::Instance()->SendEvents("Rewarded_Ad_Click", event, "Failed");
    if (adtype == BuyShopItem) purchase.OnVideoEnded(false);
    return;
  }
  switch (adtype) {
    case BuyCoins: return shortfall.OnCoinsVideoEnded(true);
    case BuyShopItem: return purchase.OnVideoEnded(true);
    case SpinWheel:
    case PlayQuickMatch:
      // The prize wheel and the menu grant these; the shop only reports them.
      return GameAnalyticsManager::Instance()->SendEvents("Rewarded_Ad_Click", event, "Success");
    default: return;
  }
}

}  // namespace kestrune
