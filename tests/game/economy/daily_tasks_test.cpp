// The daily tasks and their coin chests, by taps on the real menu, with the server's wallet to show what was paid.
#include "game/economy/daily_clock.h"
#include "game/economy/daily_test.h"
#include "game/online/cloud_player_data.h"
#include "game/online/room_membership.h"
#include "game/server_custom_data.h"

namespace kestrune {
namespace {

using Status = DailyTask::Status;

// Taps and direct calls change the records inside a simulated phone, simulated time lets payments
// and redraws happen, and the result is read from labels, buttons and the server's database.
// Complete writes finished tasks straight into the records, so no match has to be played. Game
// objects are reached through phone.Inside or OnPhone, and a Wait comes between a claim and the
// reading of Wallet. The chest helpers count from 1, as the scene's names do, while
// OnCoinChestClaim and coinChest count from 0.
class DailyTasksTest : public DailyTest {
 protected:
  // Every task done, or only the first `count`.
  void Complete(int count = DailyTasks::kRows) {
    OnPhone([&](DailyTaskManager& daily) {
      for (int i = 0; i < count; ++i) {
        DailyTask& task = daily.tasks.data().tasks.at(i);
        task.curr_progress = task.progress;
        task.status = Status::kClaimable;
      }
      // Saving is what lets the finished tasks outlive a phone.Kill; the redraw after it only
      // changes the buttons.
      GameManager::Instance()->SaveDailytaskData();
      daily.tasks.DisplayDailyTasks();
    });
    Wait(0.1f);
  }
  void OpenPanel() {
    phone.Tap("Tasks/Open");
    Wait(0.5f);
  }
  bool CanClaimChest(int j) {
    return phone.Inside([&] { return Find(fmt::format("CoinChest{}/Open", j))->Get<Button>()->interactable(); });
  }
  Sprite ChestPicture(int j) {
    return phone.Inside([&] { return Find(fmt::format("CoinChest{}/Picture", j))->Get<Image>()->sprite(); });
  }
  // What the claims have added, across a level.
  int Experience() {
    // PlayerExperience starts again at each level, so the thresholds of the levels already passed
    // are added: level 3 with 20 points gives MaxXp(1) + MaxXp(2) + 20. Without them a level
    // gained during the claims would spoil the difference.
    return phone.Inside([] {
      const PlayerData& player = GameManager::Instance()->playerdata;
      int total = player.PlayerExperience;
      for (int level = 1; level < player.PlayerLevel; ++level) total += PlayerData::MaxXp(level);
      return total;
    });
  }
  // Reads "HH:MM:SS" by position, so "23:59:59" gives 23 * 3600 + 59 * 60 + 59 = 86399. Each call
  // also checks that both countdowns on the screen agree.
  std::int64_t Countdown() {
    const std::string text = Text("TaskCountdown");
    EXPECT_EQ(text, Text("ActivityCountdown"));
    return std::stoll(text.substr(0, 2)) * 3600 + std::stoll(text.substr(3, 2)) * 60 + std::stoll(text.substr(6, 2));
  }
  std::vector<int> TaskNumbers() {
    return OnPhone([](DailyTaskManager& daily) {
      std::vector<int> numbers;
      for (const DailyTask& task : daily.tasks.data().tasks) numbers.push_back(task.taskNo);
      return numbers;
    });
  }
};

TEST_F(DailyTasksTest, FiveTasksAndThreeCoinChestsPayOnceEach) {
  const std::int64_t before = Wallet();
  const int experience = Experience();
  Complete();
  OpenPanel();
  // All five tasks are finished here but none is claimed: the chests go by claims, not by finished
  // tasks.
  EXPECT_FALSE(CanClaimChest(1));

  const std::int64_t rewards[] = {50, 75, 100, 125, 150};
  std::int64_t paid = 0;
  for (int i = 1; i <= DailyTasks::kRows; ++i) {
    phone.Tap(fmt::format("Task{}/Claim", i));
    // The manager wants the task's number, not its row, so row i is looked up at index i - 1. This
    // second claim goes past the button, and the wait after it gives a double payment time to
    // reach the wallet.
    const int number = TaskNumbers()[i - 1];
    OnPhone([&](DailyTaskManager& daily) { daily.tasks.OnClaimButtonClicked(number, nullptr); });
    Wait(1);
    paid += rewards[i - 1];
    EXPECT_EQ(Wallet(), before + paid) << "task " << i;
    EXPECT_EQ(Text(fmt::format("Task{}/Claim", i)), "Done");
    // Claim i opens the way to chest i and leaves the earlier ones ready, as none is taken yet:
    // after two claims chests 1 and 2 can be tapped, chest 3 cannot.
    for (int j = 1; j <= DailyTasks::kCoinChests; ++j) EXPECT_EQ(CanClaimChest(j), i >= j) << i << " claimed";
  }
  EXPECT_EQ(Text("Activity/Points"), "50");
  EXPECT_EQ(Experience(), experience + 50);
  // The badge follows the tasks alone; it is gone while three chests still wait.
  EXPECT_FALSE(Shown("Tasks/Badge"));

  const std::int64_t chests[] = {100, 150, 200};
  for (int j = 1; j <= DailyTasks::kCoinChests; ++j) {
    phone.Tap(fmt::format("CoinChest{}/Open", j));
    Wait(1);
    paid += chests[j - 1];
    EXPECT_EQ(Wallet(), before + paid) << "chest " << j;
    EXPECT_FALSE(CanClaimChest(j));
    EXPECT_EQ(ChestPicture(j), Sprite(fmt::format("economy/coin_chest_{}_open", j)));
    // Even called directly, a taken chest pays nothing.
    OnPhone([&](DailyTaskManager& daily) { daily.tasks.OnCoinChestClaim(j - 1); });
    Wait(1);
    EXPECT_EQ(Wallet(), before + paid);
  }
  EXPECT_EQ(paid, 500 + 450);
}

TEST_F(DailyTasksTest, ATaskInProgressClosesThePanelAndAClaimForNoTaskChangesNothing) {
  OpenPanel();
  ASSERT_TRUE(Shown("DailyTaskPanel"));
  phone.Tap("Task1/Claim");
  EXPECT_FALSE(Shown("DailyTaskPanel"));
  const std::int64_t before = Wallet();
  // No task has the number 99. The log must then hold the message exactly once, so the tap on the
  // unfinished task above may not have caused it too.
  OnPhone([](DailyTaskManager& daily) { daily.tasks.OnClaimButtonClicked(99, nullptr); });
  Wait(1);
  EXPECT_EQ(Wallet(), before);
  EXPECT_EQ(phone.ports.log.Count("Task is null"), 1);
}

TEST_F(DailyTasksTest, TheTasksAndBothChestsAreRenewedAfterADayAndTheChestsAreDrawnClosed) {
  Complete(1);
  OpenPanel();
  phone.Tap("Task1/Claim");
  phone.Tap("CoinChest1/Open");
  // Puts the medal chest in a state other than Locked, so that its renewal can be seen below.
  OnPhone([](DailyTaskManager& daily) { daily.tasks.data().chest = {.State = Chest::ChestState::Available}; });
  Wait(1);
  ASSERT_EQ(ChestPicture(1), Sprite("economy/coin_chest_1_open"));
  const std::int64_t reset = OnPhone([](DailyTaskManager& daily) { return daily.tasks.data().lastResetTimestamp; });
  const std::int64_t left = reset + DailyTasks::kDay - phone.Inside(DailyNow);
  EXPECT_NEAR(Countdown(), left, 1);

  const std::vector<int> old_tasks = TaskNumbers();
  // Stops five seconds short of the reset. One second later 4 are left and the tasks must still be
  // the old ones; the next wait of 5 ends one second into the new day.
  simulator.SkipTime(static_cast<double>(left) - 5);
  Wait(1);
  EXPECT_NEAR(Countdown(), 4, 1);
  EXPECT_EQ(TaskNumbers(), old_tasks);

  Wait(5);
  EXPECT_NEAR(Countdown(), DailyTasks::kDay - 1, 1);  // 23:59:59; the day itself is not shown.
  OnPhone([](DailyTaskManager& daily) {
    const DailyTaskData& data = daily.tasks.data();
    EXPECT_EQ(data.coinChest, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(data.chest.State, Chest::ChestState::Locked);
    EXPECT_EQ(data.chest.GamesPlayed, 0);
    for (const DailyTask& task : data.tasks) EXPECT_EQ(task.status, Status::kInProgress);
  });
  EXPECT_EQ(ChestPicture(1), Sprite("economy/coin_chest_1"));
  EXPECT_FALSE(Shown("CoinChest1/Glow"));
  EXPECT_FALSE(Shown("CoinChest1/Reached"));
  EXPECT_EQ(Text("Chest/Caption"), "Locked");
  EXPECT_EQ(Text("Task1/Claim"), "Go");
}

// The clock goes on across a cloud load, and follows the server's time whatever the device's clock says.
TEST_F(DailyTasksTest, NeitherACloudLoadNorADeviceClockHoursWrongMovesTheDailyClock) {
  // With an hour already spent, a countdown that the load started afresh would differ clearly from
  // one that went on.
  simulator.SkipTime(3600);
  Wait(1);
  const std::int64_t before = Countdown();
  phone.Inside([] { CloudPlayerData::OnPlayerDataLoadQuorvane(); });
  Wait(1);
  EXPECT_NEAR(Countdown(), before - 1, 1);

  const std::vector<int> tasks = TaskNumbers();
  phone.Kill();
  // The clock is moved while the game is dead, so the new run starts with the wrong time and has
  // to learn the right one from the server.
  phone.ports.host.utc += 5 * 3600;
  phone.Start();
  table.WaitForMenu();
  WaitForRecords();
  simulator.WaitUntil("the server's time",
                      [&] { return phone.Inside([] { return ServerCustomData::Instance()->ServerTimeKnown(); }); });
  Wait(1);
  EXPECT_EQ(TaskNumbers(), tasks);
  const std::int64_t server_now = static_cast<std::int64_t>(simulator.network().utc);
  EXPECT_NEAR(phone.Inside(DailyNow), server_now, 2);
  // The restart itself takes simulated time, hence the wide tolerance; an error of five hours
  // would still stand out.
  EXPECT_NEAR(Countdown(), before - 1, 30);
}

// Before the cloud has brought the records, a tap on the tasks waits for them, and nothing stored is overwritten.
TEST_F(DailyTasksTest, ATapBeforeTheRecordsAreLoadedWaitsForThem) {
  Complete(2);
  const std::vector<int> tasks = TaskNumbers();
  phone.Kill();
  // Slows the answers so that the menu is up before the records; the ASSERT below makes sure of
  // it, or the tap would prove nothing.
  phone.uplink.latency = 1.5;
  phone.Start();
  table.WaitForMenu();
  ASSERT_FALSE(OnPhone([](DailyTaskManager& daily) { return daily.loaded(); }));
  phone.Tap("Tasks/Open");
  EXPECT_FALSE(Shown("DailyTaskPanel"));
  WaitForRecords();
  Wait(0.5f);
  // No second tap is made: the first one was kept and opens the panel once the records are there.
  EXPECT_TRUE(Shown("DailyTaskPanel"));
  EXPECT_EQ(TaskNumbers(), tasks);
  // Newly made tasks would say "Go", so "Claim" shows that the stored ones were kept.
  EXPECT_EQ(Text("Task1/Claim"), "Claim");
  EXPECT_EQ(Text("Task2/Claim"), "Claim");
}

// A later visit of the menu whose cloud read fails goes on with the records on the device, as the first visit does.
TEST_F(DailyTasksTest, AMenuWhoseCloudReadFailsStillOpensTheTasks) {
  phone.uplink.up = false;
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    phone.Inside([] { Scenes().Load("Menu"); });
    Wait(0.1f);
    ASSERT_FALSE(OnPhone([](DailyTaskManager& daily) { return daily.loaded(); }));
    // The link stays down throughout, so the load has to end by itself, within the limit of 60.
    simulator.WaitUntil(
        "the records", [&] { return OnPhone([](DailyTaskManager& daily) { return daily.loaded(); }); }, 60);
    phone.Tap("Tasks/Open");
    Wait(0.5f);
    EXPECT_TRUE(Shown("DailyTaskPanel"));
  }
}

// Offline, the buttons say so and open nothing; the first tap ever still clears the badge.
TEST_F(DailyTasksTest, OfflineTheButtonsOnlyAlertAndTheFirstTapClearsTheBadge) {
  Complete(1);
  ASSERT_TRUE(Shown("Tasks/Badge"));
  // Tells the room directly that the link is gone; the phone's uplink is left as it is.
  phone.Inside([] { MultiplayerManager::Instance()->room().LinkChanged(false); });
  for (const char* button : {"Tasks/Open", "Chest/Open"}) {
    phone.Tap(button);
    EXPECT_TRUE(phone.Sees("Please Check Your Internet...")) << button;
    // Keeps the alerts apart, as the first could otherwise still be showing when the second button
    // is checked.
    Wait(2);
  }
  EXPECT_FALSE(Shown("DailyTaskPanel"));
  EXPECT_FALSE(Shown("DailyChestPanel"));
  EXPECT_FALSE(Shown("Tasks/Badge"));
}

}  // namespace
}  // namespace kestrune
