// The shop of the real menu on one simulated phone, signed in. Once the records are loaded the phone is cut off from
// the server, so that the wallet answers nothing: every debit stays unanswered, and no balance overwrites the coins
// that a test gives.
#include <nlohmann/json.hpp>
#include <ranges>

#include "game/economy/shop_manager.h"
#include "game/marketing/ads_manager.h"
#include "game/menu/menu_manager.h"
#include "game/menu/menu_pages_test.h"
#include "game/online/cloud_player_data.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/inventory.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

using ItemType = ShopManager::ItemType;
using AdType = AdsManager::AdType;

class Shop : public MenuPagesTest {
 protected:
  Shop() {
    simulator.WaitUntil("the records", [] { return ShopManager::Instance()->loaded(); });
    phone.uplink.up = false;
    simulator.Step();
  }

  static ShopManager& Manager() { return *ShopManager::Instance(); }
  static Card& CardAt(int place) { return Inventory::Current().cards[place]; }
  static std::int64_t Spendable() { return MultiplayerManager::Instance()->SpendableCoins(); }
  static void Debit(std::int64_t coins) {
    MultiplayerManager& online = *MultiplayerManager::Instance();
    ASSERT_TRUE(online.ConsumeFromWallet(online.mywalletkey[0], coins, MultiplayerManager::TransactionType::Default));
  }
  void OpenShop() {
    phone.Tap("RewardColumn/Shop/Open");
    simulator.Step();
  }
  void WatchVideo(std::string_view button) {
    rewarded = false;
    phone.Tap(button);
    simulator.WaitUntil("the reward", [this] { return rewarded; });
    simulator.Step();
  }
  // By a path of names, each found below the one before.
  static bool Shown(std::string_view path) {
    Ref<Node> node = Scenes().root();
    for (const auto part : std::views::split(path, '/')) node = node->Find(std::string_view(part.begin(), part.end()));
    return node->shown();
  }
  void SetPrices(std::string_view json) {
    ServerCustomData::Instance()->shop_pricesConfig = RemoteObject(nlohmann::ordered_json::parse(json));
    Manager().catalogue.LoadShopHelper();
  }

  bool rewarded = false;
  Subscription listening =
      AdsManager::updateOnRewardSuccess.Subscribe([this](bool status, AdType) { rewarded = status; });
};

// Until the cloud load brings the records, what would read or change the inventory waits, and the last tap goes ahead
// once they are there. The phone starts again on a slow link, so that the records take a while.
class ShopBeforeTheRecords : public MenuPagesTest {
 protected:
  bool Inside(const std::function<bool()>& ask) { return phone.Inside(ask); }
  bool Loaded() {
    return Inside([] { return ShopManager::Instance()->loaded(); });
  }
  bool PageShown() {
    return Inside([] { return Scenes().root().Find("ShopPage")->shown(); });
  }
};

TEST_F(ShopBeforeTheRecords, ATapWaitsForTheRecords) {
  phone.Kill();
  phone.uplink.latency = 1.5;
  phone.Start();
  table.WaitForMenu();
  ASSERT_FALSE(Loaded());
  phone.Tap("RewardColumn/Shop/Open");
  phone.Tap("RewardColumn/Shop/Open");
  EXPECT_FALSE(PageShown());
  simulator.WaitUntil("the records", [this] { return Loaded(); });
  simulator.Step();
  EXPECT_TRUE(PageShown());
}

// With nobody signed in no records are coming, and the tap goes straight to the sign-in prompt.
class ShopSignedOut : public MenuPagesTest {
 protected:
  ShopSignedOut() : MenuPagesTest({.server = {.guests = false}}) {}
};

TEST_F(ShopSignedOut, ATapAsksToSignInAtOnce) {
  phone.Press(Key::kBack);  // Away from the platform's sign-in.
  simulator.WaitUntil("the answer to the sign-in", [] { return !MultiplayerManager::isSigningIn(); });
  phone.Tap("Stay");  // Back reached the menu too, which asks whether to quit.
  ASSERT_FALSE(ShopManager::Instance()->loaded());
  phone.Tap("RewardColumn/Shop/Open");
  EXPECT_TRUE(Scenes().root().Find("Gates")->Find("LoginPage")->shown());
  EXPECT_FALSE(Scenes().root().Find("ShopPage")->shown());
}

TEST_F(Shop, TheChooserCountsOnlyToWhatTheSpendableCoinsCover) {
  Inventory::SetCoins(450);
  OpenShop();
  phone.Tap("Card1/Buy");
  EXPECT_EQ(Manager().temp_item_count(), 1) << "a balance of three Spinner Cards opens at one";
  phone.Tap("More");
  phone.Tap("More");
  EXPECT_EQ(Manager().tempprice(), 450);
  EXPECT_FALSE(phone.CanTap("More"));
  for (int i = 0; i < 3; ++i) phone.Tap("Less");
  EXPECT_FALSE(phone.CanTap("Purchase/Card/Chooser/Buy"));
  EXPECT_FALSE(phone.CanTap("Less"));
  phone.Tap("More");
  EXPECT_TRUE(phone.CanTap("Purchase/Card/Chooser/Buy") && phone.CanTap("Less"));
  phone.Press(Key::kBack);
  EXPECT_FALSE(Shown("Purchase"));
  EXPECT_TRUE(Shown("ShopPage")) << "Back closes the panel on top first";

  Debit(200);  // A fee on its way: 250 are left to spend.
  phone.Tap("Card1/Buy");
  phone.Tap("More");
  EXPECT_EQ(Manager().temp_item_count(), 1);
  EXPECT_FALSE(phone.CanTap("More"));
}

TEST_F(Shop, SeveralCardsArePaidWithOneDebitOfTheTotalAndAddedAtOnce) {
  Inventory::SetCoins(500);
  const int before = CardAt(Inventory::kSpinnerCard).Quantity();
  OpenShop();
  phone.Tap("Card1/Buy");
  phone.Tap("More");
  phone.Tap("More");
  phone.Tap("Purchase/Card/Chooser/Buy");
  EXPECT_EQ(CardAt(Inventory::kSpinnerCard).Quantity(), before + 3);
  EXPECT_EQ(TimesLogged("Wallet debit"), 1);
  EXPECT_EQ(Spendable(), 50) << "one debit of 450";
  EXPECT_TRUE(Sees("Purchase Success!!"));
  EXPECT_EQ(TimesLogged("Design event Shop_Purchase:Spinnercard_Purchase"), 1);
  EXPECT_EQ(TimesLogged("App event Shop_Purchase (shop_item=Spinnercard_Purchase)"), 1);
  EXPECT_EQ(TimesLogged("Lead report Shop|Shop|Spinner Card|150|"), 1);
  simulator.Step();
  EXPECT_EQ(Scenes().root().Find("Card1")->Find("Owned")->Get<Label>()->text(), std::to_string(before + 3));

  phone.Tap("Purchase/Card/Ads/WatchAd");  // It says OK now.
  EXPECT_FALSE(Shown("Purchase"));
  phone.Tap("Emojis");
  phone.Tap("Emoji5/Buy");
  EXPECT_TRUE(Sees("Low Balance, Watch Ad to Get It Free!")) << "50 of the 500 coins are not promised to the debit";
  EXPECT_FALSE(Shown("Chooser"));
}

TEST_F(Shop, PayingTestsTheTotalAgainstTheCoinsThatAreNotPromisedToADebit) {
  Inventory::SetCoins(500);
  const int keys = CardAt(Inventory::kRoomKey).Quantity();
  OpenShop();
  phone.Tap("Card4/Buy");
  phone.Tap("More");
  EXPECT_EQ(Manager().tempprice(), 500);
  Debit(100);  // Asked for while the chooser was open.
  phone.Tap("Purchase/Card/Chooser/Buy");
  EXPECT_EQ(CardAt(Inventory::kRoomKey).Quantity(), keys);
  EXPECT_EQ(TimesLogged("Wallet debit"), 1) << "only the other debit";
  EXPECT_FALSE(Sees("Purchase Success!!"));
}

TEST_F(Shop, ARemotePriceReplacesTheOldOneOnlyWhenItIsAPrice) {
  const struct {
    const char* config;
    int price;
  } cases[] = {
      {R"({"roomkey": 300})", 300},  {R"({"roomkey": -5})", 300},    {R"({"roomkey": "cheap"})", 300},
      {R"({"emoji": 120})", 300},    {R"({"roomkey": "275"})", 275}, {R"({"roomkey": 2.5})", 275},
      {R"({"roomkey": null})", 275}, {R"({"roomkey": 0})", 0},
  };
  for (const auto& c : cases) {
    SetPrices(c.config);
    EXPECT_EQ(CardAt(Inventory::kRoomKey).Price(), c.price) << c.config;
  }
  EXPECT_EQ(Inventory::Current().emojis[15].Price(), 120);
  EXPECT_EQ(CardAt(Inventory::kSpinnerCard).Price(), 150) << "no key, no change";
  EXPECT_EQ(Scenes().root().Find("Emoji16")->Find("Buy")->GetBelow<Label>()->text(), "120");
}

// A cloud load replaces the inventory with a record that keeps no card prices; the shop writes them in again.
TEST_F(Shop, AfterACloudLoadThePricesAndCountsAreTheConfiguredOnesAgain) {
  SetPrices(R"({"roomkey": 300})");
  Inventory record;
  record.cards[Inventory::kRoomKey].SetQuantity(4);
  Inventory::Current() = record;
  EXPECT_EQ(CardAt(Inventory::kRoomKey).Price(), 250);
  CloudPlayerData::OnPlayerDataLoadQuorvane();
  simulator.Step();  // Where a tap that waited for the records runs: the prices must be in by then.
  EXPECT_EQ(CardAt(Inventory::kRoomKey).Price(), 300);
  EXPECT_EQ(Scenes().root().Find("Card4")->Find("Owned")->Get<Label>()->text(), "4");
  Inventory::SetCoins(300);
  OpenShop();
  phone.Tap("Card4/Buy");
  EXPECT_EQ(Manager().tempprice(), 300);
}

TEST_F(Shop, ARefreshWithoutPricesLeavesThePageAsItWas) {
  ServerCustomData::Instance()->shop_pricesConfig = RemoteObject();
  CardAt(Inventory::kAvatarCard).SetQuantity(7);
  Manager().catalogue.LoadShopHelper();
  EXPECT_THAT(phone.ports.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("shop_pricesConfig is null")));
  EXPECT_FALSE(Scenes().root().Find("Card3")->Find("Owned")->Get<Label>()->text() == "7");
}

// The video is owed to the item that it was asked for, once, even when the panel has been closed and opened for
// another item while it played.
TEST_F(Shop, AVideoGivesOneOfTheItemItWasAskedForAndOnlyOnce) {
  Inventory::SetCoins(0);
  OpenShop();
  phone.Tap("Emojis");
  phone.Tap("Emoji3/Buy");
  EXPECT_TRUE(Sees("Low Balance, Watch Ad to Get It Free!"));
  rewarded = false;
  phone.Tap("Purchase/Card/Ads/WatchAd");
  phone.Inside([] {
    Inventory::SetCoins(1000);
    Manager().ClosePurchasePanel();
    Manager().OnBuyButtonClicked(ItemType::Card, 1);
  });
  const int spinners = CardAt(Inventory::kSpinnerCard).Quantity();
  simulator.WaitUntil("the reward", [this] { return rewarded; });
  simulator.Step();
  EXPECT_EQ(Inventory::Current().emojis[2].Quantity(), 1);
  EXPECT_EQ(CardAt(Inventory::kSpinnerCard).Quantity(), spinners);
  EXPECT_FALSE(Sees("Purchase Success!!")) << "the panel still offers the Spinner Card";
  EXPECT_EQ(TimesLogged("Lead report Shop|Shop|Emoji|100|"), 1);

  phone.Inside([] { AdsManager::updateOnRewardSuccess(true, AdType::BuyShopItem); });
  simulator.Step();
  simulator.Step();
  EXPECT_EQ(Inventory::Current().emojis[2].Quantity(), 1) << "nothing is owed any more";
  EXPECT_EQ(TimesLogged("Design event Rewarded_Ad_Click:Shop_WatchAd:Success"), 1);
}

TEST_F(Shop, AVideoOnTheCoinsPanelCreditsAHundredCoins) {
  phone.Tap("MoreCoins");
  EXPECT_TRUE(Shown("CoinsPanel"));
  WatchVideo("WatchVideo");
  EXPECT_EQ(TimesLogged("Wallet credit"), 1);
  EXPECT_EQ(TimesLogged("Wallet credit coins 100"), 1);
  EXPECT_TRUE(Sees("Reward success!"));
  EXPECT_EQ(TimesLogged("Design event Rewarded_Ad_Click:InApp_WatchAd:Success"), 1);
  phone.Press(Key::kBack);
  EXPECT_FALSE(Shown("CoinsPanel"));
}

// A video not watched to its end grants nothing, and the prize wheel's video is only reported here: the wheel grants.
TEST_F(Shop, AVideoThatWasNotWatchedToItsEndGrantsNothing) {
  const Inventory before = Inventory::Current();
  phone.Inside([] {
    for (const AdType type :
         {AdType::BuyCoins, AdType::BuyShopItem, AdType::SpinWheel, AdType::PlayQuickMatch, AdType::PlayOnlineMatch})
      AdsManager::updateOnRewardSuccess(false, type);
  });
  simulator.Step();
  simulator.Step();
  for (const char* event : {"InApp_WatchAd", "Shop_WatchAd", "Spinner_WatchAd", "PlayGame_WatchAd"})
    EXPECT_EQ(TimesLogged(fmt::format("Rewarded_Ad_Click:{}:Failed", event)), 1) << event;
  EXPECT_EQ(TimesLogged(":Failed"), 4);
  EXPECT_TRUE(Sees("Don't miss out! Watch the full ad to get your reward."));
  EXPECT_EQ(TimesLogged("Wallet credit"), 0);
  for (int i = 0; i < std::ssize(before.cards); ++i)
    EXPECT_EQ(Inventory::Current().cards[i].Quantity(), before.cards[i].Quantity());

  phone.Inside([] { AdsManager::updateOnRewardSuccess(true, AdType::SpinWheel); });
  simulator.Step();
  simulator.Step();
  EXPECT_EQ(TimesLogged("Rewarded_Ad_Click:Spinner_WatchAd:Success"), 1);
  EXPECT_EQ(TimesLogged("Wallet credit"), 0);
}

TEST_F(Shop, OnThePartnerChannelTooFewCoinsOnlySayAndNoVideoIsOffered) {
  ServerCustomData::Instance()->activeChannel = GameSettings::Channel::Dornel;
  Inventory::SetCoins(100);
  OpenShop();
  phone.Tap("Card2/Buy");
  EXPECT_TRUE(Sees("Not enough coins!"));
  EXPECT_FALSE(Shown("Purchase"));
  phone.Tap("ShopPage/Card/Close");
  phone.Tap("MoreCoins");
  EXPECT_FALSE(Shown("CoinsPanel"));
}

TEST_F(Shop, WithoutAVideoTheFeePanelHasNoButtonAndAnOnlineVideoReportsNoAd) {
  AdsManager::Instance()->ShowRewardedAd(AdType::BuyCoins);  // None is ready while it plays.
  simulator.Step();
  Manager().OpenInsufficientCoinsPanel();
  Manager().SetAdBtn_InsufficientCoinsPanel(AdType::PlayOnlineMatch);
  EXPECT_FALSE(Shown("InsufficientCoins/Card/WatchAd"));
  Manager().OnWatchAd(AdType::PlayOnlineMatch);
  EXPECT_FALSE(Shown("InsufficientCoins"));
  EXPECT_TRUE(Sees("Ad failed to load. Please try again later"));
  EXPECT_EQ(TimesLogged("Design event Rewarded_Ad_Click::NoAd"), 1);
}

TEST_F(Shop, TheCardPanelSellsAvatarCardsByTheCountItCanPay) {
  Inventory::SetCoins(1000);
  const int avatars = CardAt(Inventory::kAvatarCard).Quantity();
  Manager().OpenCardPurchasePanel(ShopManager::CardType::AvatarCard);
  EXPECT_TRUE(Sees("Avatar Card"));
  EXPECT_FALSE(phone.CanTap("CardPurchase/Card/Buy")) << "it opens at none";
  Manager().OnPurchaseCardSuccess();
  EXPECT_TRUE(Sees("Something went wrong!"));
  for (int i = 0; i < 3; ++i) phone.Tap("CardPurchase/Card/Chooser/More");
  EXPECT_FALSE(phone.CanTap("CardPurchase/Card/Chooser/More")) << "1000 coins pay for two";
  EXPECT_EQ(Manager().shortfall.cards_tempprice(), 1000);
  phone.Tap("CardPurchase/Card/Buy");
  EXPECT_EQ(CardAt(Inventory::kAvatarCard).Quantity(), avatars + 2);
  EXPECT_EQ(Spendable(), 0);
  EXPECT_TRUE(Sees("Purchase success!"));
  EXPECT_FALSE(Shown("CardPurchase"));
}

}  // namespace
}  // namespace kestrune
