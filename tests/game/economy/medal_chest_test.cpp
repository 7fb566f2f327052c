// The medal chest from locked to opened, with its coins paid once whatever happens during the opening, and the taps
// that come before the records.
#include <gmock/gmock.h>

#include "game/economy/daily_test.h"
#include "game/scene_names.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

using State = Chest::ChestState;

class MedalChestTest : public DailyTest {
 protected:
  State ChestState() {
    return OnPhone([](DailyTaskManager& daily) { return daily.tasks.data().chest.State; });
  }
  void SetGames(int games) {
    OnPhone([&](DailyTaskManager& daily) { daily.tasks.data().chest.GamesPlayed = games; });
    Wait(0.1f);
  }
  // From ready to available by taps and an hour.
  void Unlock() {
    SetGames(MedalChest::kGamesToUnlock);
    TapChest();
    phone.Tap("MedalChestButton");
    simulator.SkipTime(MedalChest::kUnlockTime);
    Wait(0.5f);
    ASSERT_EQ(ChestState(), State::Available);
  }
  void TapChest() {
    phone.Tap("Chest/Open");
    DismissAdvert();
  }
  void StartOpening() {
    TapChest();
    phone.Tap("MedalChestButton");
    ASSERT_TRUE(Shown("ChestAnimationPanel"));
  }
};

TEST_F(MedalChestTest, FourMatchesAndAnHourOpenTheChestForTwoHundredCoinsOnce) {
  OnPhone([](DailyTaskManager& daily) {
    DailyTask& task = daily.tasks.data().tasks.at(0);
    task = {
        .taskNo = static_cast<int>(DailyTaskType::GetMedalChest) + 1, .taskTitle = "Get Medal Chest", .progress = 1};
  });
  SetGames(3);
  EXPECT_EQ(ChestState(), State::Locked);
  EXPECT_EQ(Text("Chest/Caption"), "Locked");
  TapChest();
  EXPECT_FALSE(Shown("DailyChestPanel"));

  SetGames(4);
  EXPECT_EQ(ChestState(), State::ReadyToUnlock);
  EXPECT_EQ(Text("Chest/Caption"), "Unlock Now");
  EXPECT_TRUE(Shown("Chest/Badge"));
  EXPECT_EQ(OnPhone([](DailyTaskManager& daily) { return daily.tasks.data().tasks[0].status; }),
            DailyTask::Status::kClaimable);
  EXPECT_TRUE(Shown("Tasks/Badge"));

  TapChest();
  ASSERT_TRUE(Shown("DailyChestPanel"));
  phone.Tap("MedalChestButton");
  EXPECT_EQ(ChestState(), State::Unlocked);
  EXPECT_FALSE(Shown("DailyChestPanel"));
  EXPECT_EQ(Text("Chest/Caption"), "01:00:00");
  EXPECT_FALSE(Shown("Chest/Badge"));

  simulator.SkipTime(1800);
  Wait(0.1f);
  EXPECT_THAT(Text("Chest/Caption"), testing::AnyOf("00:30:00", "00:29:59"));
  TapChest();
  EXPECT_TRUE(phone.Sees("Hang tight! The chest will be unlocked soon."));

  simulator.SkipTime(1800);
  Wait(2);
  EXPECT_EQ(ChestState(), State::Available);
  EXPECT_EQ(Text("Chest/Caption"), "Available!");
  EXPECT_TRUE(Shown("Chest/Badge"));

  const std::int64_t before = Wallet();
  StartOpening();
  EXPECT_EQ(ChestState(), State::Locked);
  EXPECT_EQ(OnPhone([](DailyTaskManager& daily) { return daily.tasks.data().chest.GamesPlayed; }), 0);
  phone.Tap("ChestAnimationPanel");  // Too early: the coins are not shown yet.
  EXPECT_TRUE(Shown("ChestAnimationPanel"));
  Wait(1.2f);
  EXPECT_EQ(Text("ChestCoins"), "");
  Wait(0.4f);
  EXPECT_EQ(Text("ChestCoins"), "Coins 200");
  phone.Tap("ChestAnimationPanel");
  EXPECT_FALSE(Shown("ChestAnimationPanel"));
  Wait(2);
  EXPECT_EQ(Wallet(), before + MedalChest::kCoins);
  EXPECT_EQ(Text("Chest/Caption"), "Locked");
}

// A device two hours slow, its chest unlocked on the server's time: while the server's time is unknown for a moment,
// the device's own clock must not rewrite the stamp, or the hour would be over as soon as the server's time is back.
TEST_F(MedalChestTest, ASlowDeviceWithoutTheServersTimeDoesNotShortenTheHour) {
  constexpr std::int64_t kBehind = 2 * 3600;
  phone.ports.host.utc -= kBehind;
  phone.Inside([] { ServerCustomData::Instance()->GetServerData(); });  // Which pairs the clocks again.
  Wait(1);
  SetGames(MedalChest::kGamesToUnlock);
  TapChest();
  phone.Tap("MedalChestButton");
  ASSERT_EQ(ChestState(), State::Unlocked);
  const std::int64_t stamp = phone.Inside([] { return ServerCustomData::Instance()->ServerTimeStamp; });
  phone.Inside([] { ServerCustomData::Instance()->ServerTimeStamp = 0; });
  Wait(0.5f);
  phone.Inside([&] { ServerCustomData::Instance()->ServerTimeStamp = stamp; });
  Wait(0.5f);
  EXPECT_EQ(ChestState(), State::Unlocked);
  EXPECT_THAT(Text("Chest/Caption"), testing::AnyOf("00:59:59", "00:59:58"));
}

// What the opening owes is paid once: when it ends, or in the next menu after a kill or a departure.
TEST_F(MedalChestTest, TheCoinsArePaidOnceWhenTheGameIsKilledOrTheMenuLeftDuringTheOpening) {
  const struct {
    const char* what;
    Seconds after;
    bool kill;
  } cases[] = {{"killed at once", 0.1f, true}, {"killed after the coins", 1.7f, true}, {"menu left", 0.5f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Unlock();
    const std::int64_t before = Wallet();
    StartOpening();
    Wait(c.after);
    if (c.kill) {
      phone.Kill();
      phone.Start();
    } else {
      phone.Inside([] { Scenes().Load(kMenuScene.name); });
    }
    table.WaitForMenu();
    WaitForRecords();
    Wait(3);
    EXPECT_EQ(Wallet(), before + MedalChest::kCoins);
    EXPECT_EQ(ChestState(), State::Locked);
  }
}

}  // namespace
}  // namespace kestrune
