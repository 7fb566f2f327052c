// A week of the seven-day reward, claimed by taps with the calendar moved on a day at a time.
#include <gtest/gtest.h>

#include "engine/scene_manager.h"
#include "engine/widgets/canvas.h"
#include "game/records/inventory.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

std::int64_t ServerBalance(Simulator& simulator) {
  return simulator.network().database().First("SELECT coins FROM wallets").value().Whole(0);
}

TEST(DailyRewardPlay, AWeekOfDailyRewardsPaysEightHundredAndSeventyFiveCoins) {
  Simulator simulator({.seed = 5});
  Phone& phone = simulator.phone();
  Table table(simulator, phone);
  table.WaitForMenu();
  simulator.Wait(1);
  const std::int64_t start = ServerBalance(simulator);
  for (int day = 1; day <= 7; ++day) {
    phone.Tap("RewardColumn/DailyReward/Open");
    phone.Tap(fmt::format("DailyRewardPanel/Card/Days/Day{}", day));
    phone.Tap("ClaimReward/Card/Claim");
    EXPECT_FALSE(phone.CanTap(fmt::format("DailyRewardPanel/Card/Days/Day{}", day))) << "day " << day;
    phone.Tap("DailyRewardPanel/Card/Close");
    simulator.Wait(1);
    simulator.SkipTime(24 * 3600);
  }
  EXPECT_EQ(ServerBalance(simulator) - start, 875);
  EXPECT_EQ(phone.Inside([] { return Inventory::Coins(); }), start + 875) << "the phone follows the wallet";
}

// The coins of a claimed day fly over the reward's panel to the count, and under a dialog that opens before they land:
// here the missed streak, which opens over the panel when the player comes back two days later.
TEST(DailyRewardPlay, CoinsInFlightPassOverTheirOwnPanelAndUnderADialogOpenedOverIt) {
  Simulator simulator({.seed = 5});
  Phone& phone = simulator.phone();
  Table table(simulator, phone);
  table.WaitForMenu();
  simulator.Wait(1);
  const auto shown_coins = [&phone] {
    return phone.Inside([] {
      std::vector<DrawOrder> coins;
      const std::function<void(const Node&)> walk = [&](const Node& node) {
        if (node.name() == "FlyingCoin" && node.shown()) coins.push_back(DrawOrderOf(node));
        for (const Node& child : node.children()) walk(child);
      };
      walk(Scenes().root());
      return coins;
    });
  };
  const auto order_of = [&phone](std::string_view dialog, std::string_view part) {
    return phone.Inside([=] { return DrawOrderOf(*Scenes().Find(dialog)->Find(part)); });
  };
  for (int day = 1; day <= 2; ++day) {
    phone.Tap("RewardColumn/DailyReward/Open");
    phone.Tap(fmt::format("DailyRewardPanel/Card/Days/Day{}", day));
    phone.Tap("ClaimReward/Card/Claim");
    if (day == 2) break;
    phone.Tap("DailyRewardPanel/Card/Close");
    simulator.Wait(2);
    simulator.SkipTime(24 * 3600);
  }
  simulator.Wait(0.2f);
  ASSERT_FALSE(shown_coins().empty());
  for (const DrawOrder& coin : shown_coins()) EXPECT_GT(coin, order_of("DailyRewardPanel", "Day2"));

  simulator.SkipTime(2 * 24 * 3600);
  phone.Tap("DailyRewardPanel/Card/Close");
  phone.Tap("RewardColumn/DailyReward/Open");
  ASSERT_TRUE(phone.Sees("Streak Missed!"));
  ASSERT_FALSE(shown_coins().empty());
  for (const DrawOrder& coin : shown_coins()) EXPECT_LT(coin, order_of("MissedStreak", "Ribbon"));
}

}  // namespace
}  // namespace kestrune::sim
