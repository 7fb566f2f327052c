// A week of the seven-day reward, claimed by taps with the calendar moved on a day at a time.
#include <gtest/gtest.h>

#include "engine/scene_manager.h"
#include "engine/widgets/canvas.h"
#include "game/records/inventory.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

// In the menu of a new phone, which claims by taps.
class DailyRewardPlay : public testing::Test {
 protected:
  void SetUp() override {
    table.WaitForMenu();
    simulator.Wait(1);
  }
  std::int64_t ServerBalance() {
    return simulator.network().database().First("SELECT coins FROM wallets").value().Whole(0);
  }
  void Claim(int day) {
    phone.Tap("RewardColumn/DailyReward/Open");
    phone.Tap(fmt::format("DailyRewardPanel/Card/Days/Day{}", day));
    phone.Tap("ClaimReward/Card/Claim");
  }

  Simulator simulator{{.seed = 5}};
  Phone& phone = simulator.phone();
  Table table{simulator, phone};
};

TEST_F(DailyRewardPlay, AWeekOfDailyRewardsPaysEightHundredAndSeventyFiveCoins) {
  const std::int64_t start = ServerBalance();
  for (int day = 1; day <= 7; ++day) {
    Claim(day);
    EXPECT_FALSE(phone.CanTap(fmt::format("DailyRewardPanel/Card/Days/Day{}", day))) << "day " << day;
    phone.Tap("DailyRewardPanel/Card/Close");
    simulator.Wait(1);
    simulator.SkipTime(24 * 3600);
  }
  EXPECT_EQ(ServerBalance() - start, 875);
  EXPECT_EQ(phone.Inside([] { return Inventory::Coins(); }), start + 875) << "the phone follows the wallet";
}

// The coins of a claimed day fly over the reward's panel to the count, and under a dialog that opens before they land:
// here the missed streak, which opens over the panel when the player comes back two days later.
TEST_F(DailyRewardPlay, CoinsInFlightPassOverTheirOwnPanelAndUnderADialogOpenedOverIt) {
  const auto shown_coins = [this] {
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
  const auto order_of = [this](std::string_view dialog, std::string_view part) {
    return phone.Inside([=] { return DrawOrderOf(*Scenes().Find(dialog)->Find(part)); });
  };
  Claim(1);
  phone.Tap("DailyRewardPanel/Card/Close");
  simulator.Wait(2);
  simulator.SkipTime(24 * 3600);
  Claim(2);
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
