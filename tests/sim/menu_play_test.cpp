// A new player's first match, by taps from the first screen to the menu after it.
#include <gtest/gtest.h>

#include "engine/scene_manager.h"
#include "engine/widgets/canvas.h"
#include "game/hud/in_game_ui_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/scene_names.h"
#include "sim/autoplayer.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

constexpr std::int64_t kOpeningBalance = 500, kFeeForTwo = 50;

std::int64_t ServerBalance(Simulator& simulator) {
  return simulator.network().database().First("SELECT coins FROM wallets").value().Whole(0);
}

// Reads what the player sees, which can lag behind the server's wallet.
std::string CounterText(Phone& phone) {
  return phone.Inside([] { return Scenes().Find("CoinText")->Get<Label>()->text(); });
}

TEST(FirstMatch, AFreshInstallPlaysTheComputerByTapsAndComesBackToTheRightCoins) {
  Simulator simulator({.seed = 3});
  Phone& phone = simulator.phone();
  Table table(simulator, phone, Table::Player::kNew);
  table.WaitForMenu();
  // The counter shows 500 only once the balance has arrived, so the match starts from a known sum.
  simulator.WaitUntil("the balance", [&] { return CounterText(phone) == std::to_string(kOpeningBalance); });

  table.StartMatch(MatchMode::kComputer, 2, Colour::kRed);
  // The fee must have left the wallet by the time the match has started: 500 - 50 = 450.
  EXPECT_EQ(ServerBalance(simulator), kOpeningBalance - kFeeForTwo);
  Autoplayer(simulator, phone, 3).Play(3600);
  ASSERT_FALSE(Autoplayer(simulator, phone, 3).playing()) << "the match did not end";

  simulator.Wait(8);
  if (phone.Sees("TAP TO CONTINUE")) phone.TapAt(Screen::kLayout / 2.f);
  simulator.Wait(2);
  // The prize depends on how the match went, so it is read from the results while they are still
  // open. If they show 100, the wallet and the counter must both come to 450 + 100 = 550.
  const std::int64_t earned = std::stoll(
      phone.Inside([] { return Scenes().Find("Results")->Find("Coins")->GetBelow<Label>()->text(); }));
  phone.Tap("Results/Card/Menu");
  table.WaitForMenu();
  // Gives the prize time to reach the wallet and the counter time to follow.
  simulator.Wait(2);
  const std::int64_t expected = kOpeningBalance - kFeeForTwo + earned;
  EXPECT_EQ(ServerBalance(simulator), expected);
  EXPECT_EQ(CounterText(phone), std::to_string(expected));
}

// The set-up is a dialog over the menu: its veil dims everything round its card, the promotion at the top too.
TEST(MatchSetUp, DimsThePromotionBannerWithTheMenu) {
  Simulator simulator({.seed = 3});
  Phone& phone = simulator.phone();
  Table table(simulator, phone);
  table.WaitForMenu();
  phone.Tap("Modes/Computer");
  phone.Inside([] {
    // The banner hangs under the lasting root and the set-up is found through the scene, so their
    // places in one tree cannot be compared; the draw order can. The lower order is drawn first,
    // which puts the banner beneath the veil.
    const Ref<Node> banner = Scenes().lasting_root().Find("AdBanner");
    ASSERT_TRUE(banner && banner->active());
    EXPECT_LT(DrawOrderOf(*banner), DrawOrderOf(*Scenes().Find("SetUp")));
  });
}

}  // namespace
}  // namespace kestrune::sim
