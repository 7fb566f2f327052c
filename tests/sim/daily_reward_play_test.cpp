// A week of the seven-day reward, claimed by taps with the calendar moved on a day at a time.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kestrune::sim
