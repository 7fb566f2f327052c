// The menu's concerns on their own, on a bare device.
#include "game/audio/audio_manager.h"
#include "game/audio/sound_table.h"
#include "game/menu/alert_toast.h"
#include "game/menu/coin_counter.h"
#include "game/menu/match_set_up.h"
#include "game/menu/panel_stack.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/online_wallet.h"
#include "support/device_test.h"

namespace kestrune {
namespace {

using enum Colour;

// Red faces Yellow and Green faces Blue. With two or three players the facing seat is filled first
// and the next colour round the table follows: Blue with three gets Green, then Yellow. With four
// the list simply goes round from the player's neighbour.
TEST(Seats, AgainstTheComputerAreAcrossTheTableFirstThenRoundIt) {
  const struct {
    Colour mine;
    int players;
    std::vector<Colour> computer;
  } cases[] = {
      {kRed, 2, {kYellow}},
      {kGreen, 2, {kBlue}},
      {kRed, 3, {kYellow, kBlue}},
      {kYellow, 3, {kRed, kGreen}},
      {kBlue, 3, {kGreen, kYellow}},
      {kRed, 4, {kGreen, kYellow, kBlue}},
      {kBlue, 4, {kRed, kGreen, kYellow}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ComputerSeats(c.mine, c.players), c.computer) << kColourNames[c.mine] << ' ' << c.players;
}

// Against the computer the fee is 25 for each seat, so 3 players cost 75. Pass and play costs 25
// whatever the count.
TEST(Seats, CostLessInPassAndPlay) {
  const struct {
    MatchMode mode;
    int players;
    std::int64_t fee;
  } cases[] = {{MatchMode::kComputer, 2, 50},
               {MatchMode::kComputer, 3, 75},
               {MatchMode::kComputer, 4, 100},
               {MatchMode::kLocal, 2, 25},
               {MatchMode::kLocal, 4, 25}};
  for (const auto& c : cases) EXPECT_EQ(OfflineEntryFee(c.mode, c.players), c.fee) << c.players;
  EXPECT_EQ(LocalColours(3), (std::vector{kRed, kYellow, kBlue}));
}

class Parts : public DeviceTest {
 protected:
  Parts() {
    NewNode("AudioManager").Add<AudioManager>(GameSounds());
    RunFrames();
  }

  Node& menu = NewNode("Menu");
};

TEST_F(Parts, ClosingAPanelTakesOffTheTopEntryAndBackOnNoneAsksToQuit) {
  Node& quit = NewNode("Quit").SetActive(false);
  Node& settings = NewNode("Settings");
  Node& shop = NewNode("Shop");
  PanelStack stack(menu, quit);
  std::vector<int> counts;
  const Subscription counting = stack.OnPanelStackChanged.Subscribe([&](int count) { counts.push_back(count); });

  stack.Push(settings);
  stack.Push(shop);
  // Pop uses its argument only to check that the panel is on the stack; what it removes is the top
  // entry, here the shop.
  stack.Pop(settings);
  EXPECT_TRUE(stack.Contains(settings) && !stack.Contains(shop)) << "the shop's entry went, not the settings'";
  stack.Pop(shop);
  EXPECT_EQ(stack.count(), 1) << "what is not on the stack removes nothing";
  stack.HandleBackButton();
  EXPECT_FALSE(settings.active());
  stack.HandleBackButton();
  EXPECT_TRUE(quit.active() && stack.Contains(quit));
  stack.HandleBackButton();
  EXPECT_FALSE(quit.active());
  // The pushes give 1 and 2 and the first Pop gives 1. Popping the absent shop raises nothing.
  // Back closes the settings for 0, opens the quit panel for 1 and 1 again, and closes it for 0.
  EXPECT_EQ(counts, (std::vector{1, 2, 1, 0, 1, 1, 0})) << "Back raises once more after opening the quit panel";
}

TEST_F(Parts, AnEarlierToastClosesALaterOne) {
  Node& panel = NewNode("Toast").SetActive(false);
  AlertToast toast(menu, {panel, panel.Add<Label>()});
  toast.AlertMessage("first", 2);
  RunFor(1);
  toast.AlertMessage("second", 5);
  EXPECT_EQ(panel.Get<Label>()->plain_text(), "second");
  // The second toast asked for five seconds from second 1, but the first one's close falls due at
  // second 2 and hides the shared panel. At 2.1 it is gone.
  RunFor(1.1f);
  EXPECT_FALSE(panel.active());
}

TEST_F(Parts, TheCounterCountsToATransactionsBalanceAndStoresNothing) {
  Label& text = NewNode("Coins").Add<Label>();
  CoinCounter counter(menu, {.cointext = text});
  OnlineWallet::BalanceCameFrom(true);
  counter.UpdateCoinUICoins(500);
  EXPECT_EQ(text.text(), "500") << "a balance asked for shows at once";

  // From here a new balance counts as the result of a transaction, so the counter runs to it
  // instead of jumping.
  OnlineWallet::BalanceCameFrom(false);
  counter.UpdateCoinUICoins(400);
  RunFor(0.5f);
  // A count takes one second, so half a second from 500 to 400 stands at about 450.
  EXPECT_NEAR(static_cast<double>(counter.shown()), 450, 2);
  counter.UpdateCoinUICoins(700);  // Before the first is over: from where it stands.
  RunFor(0.5f);
  // Halfway from 450 to 700 is 575. Starting again from 400 would give 550, outside the tolerance.
  EXPECT_NEAR(static_cast<double>(counter.shown()), 575, 5);
  RunFor(0.6f);
  EXPECT_EQ(text.text(), "700");
  // The counter only displays a balance, so no preference may be left behind by it.
  EXPECT_FALSE(Prefs().HasKey("Coins"));
}

TEST_F(Parts, TheCoinPoolFliesTenAtATimeAndSkipsWhenEmpty) {
  Node& from = NewNode("From").SetPosition(100, 100);
  Node& to = NewNode("To").SetPosition(900, 500);
  CoinCounter counter(
      menu, {.coinTemplate = [](Node& parent) { return Ref(parent.AddChild("Coin")); }, .coinLayer = NewNode("Coins")});
  counter.PrepareCoins();
  EXPECT_EQ(counter.coins_in_pool(), CoinCounter::kPoolSize);
  // Three flights of ten use up the pool. The fourth must be skipped without creating coins or
  // failing.
  for (int i = 0; i < 4; ++i) counter.CoinAnimation(from, to);
  EXPECT_EQ(counter.coins_in_pool(), 0) << "the fourth flight found the pool empty";
  // Covers the gaps between the coins of a flight and the flight of the last one, after which the
  // coins are back in the pool for reuse.
  RunFor(CoinCounter::kCoinsPerFlight * CoinCounter::kCoinGap + CoinCounter::kFlightTime + 0.1f);
  EXPECT_EQ(counter.coins_in_pool(), CoinCounter::kPoolSize);
}

}  // namespace
}  // namespace kestrune
