// The daily tasks and the medal chest by taps, with the clock moved on, and the server's wallet to show what they paid.
#include <gtest/gtest.h>

#include <optional>

#include "game/economy/daily_task_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/records/game_manager.h"
#include "sim/autoplayer.h"
#include "sim/table.h"

namespace kestrune::sim {
namespace {

// The query names no player, so it gives the right balance only while the simulation holds a
// single wallet, as it does with the one phone used here.
std::int64_t ServerBalance(Simulator& simulator) {
  return simulator.network().database().First("SELECT coins FROM wallets").value().Whole(0);
}

class DailyByTaps : public testing::Test {
 protected:
  // Members are initialised before this body runs, so the simulator, phone and table that Open
  // needs already exist.
  DailyByTaps() { Open(); }

  void Open() {
    table.WaitForMenu();
    // The menu can show before the manager's node exists or its records are loaded, so the node is
    // checked first and then asked. Reading or tapping earlier could meet records that are not
    // there yet.
    simulator.WaitUntil("the daily records", [this] {
      return phone.Inside([] {
        const Ref<Node> node = Scenes().root().Find("DailyTaskManager");
        return node && node->Get<DailyTaskManager>()->loaded();
      });
    });
    simulator.Wait(1);
  }
  // Taps, and closes the advertisement that the tap may bring.
  void Tap(std::string_view wanted) {
    phone.Tap(wanted);
    // An advertisement needs a moment to appear; closing at once would miss it, and it would then
    // cover the next tap.
    simulator.Wait(0.3f);
    phone.CloseAdvert();
  }
  // Returns a copy, so the tests can look at the record outside the game and must call again to
  // see later changes.
  DailyTaskData Record() {
    return phone.Inside([] { return GameManager::Instance()->GetDailytaskData(); });
  }

  Simulator simulator{{.seed = 5}};
  Phone& phone = simulator.phone();
  Table table{simulator, phone};
};

TEST_F(DailyByTaps, FiveTasksAndThreeCoinChestsPayOnceEachDayAndANewDayBringsNewOnes) {
  const std::int64_t opening = ServerBalance(simulator);
  for (int day = 1; day <= 2; ++day) {
    SCOPED_TRACE(day);
    // The player has done every task of the day.
    phone.Inside([] {
      GameManager& game = *GameManager::Instance();
      // Task numbers start at 1 and types at 0, so task 1 is advanced as type 0. The loop holds a
      // reference to the stored task, and ends when the updates move its status on.
      for (DailyTask& task : game.GetDailytaskData().tasks) {
        while (task.status == DailyTask::Status::kInProgress) game.UpdateDailyTask(DailyTaskType(task.taskNo - 1));
      }
    });
    // Lets some frames run so that the progress is stored before the kill; the statuses checked
    // after the restart depend on it.
    simulator.Wait(0.1f);
    phone.Kill();
    phone.Start();
    Open();
    for (const DailyTask& task : Record().tasks) ASSERT_EQ(task.status, DailyTask::Status::kClaimable);
    ASSERT_TRUE(phone.Sees("!")) << phone.DescribeScreen();
    Tap("Tasks/Open");
    for (int row = 1; row <= 5; ++row) Tap(fmt::format("Task{}/Claim", row));
    for (int chest = 1; chest <= 3; ++chest) Tap(fmt::format("CoinChest{}/Open", chest));
    // Nothing more to take, also after a restart.
    phone.Kill();
    phone.Start();
    Open();
    Tap("Tasks/Open");
    for (int row = 1; row <= 5; ++row) EXPECT_FALSE(phone.CanTap(fmt::format("Task{}/Claim", row)));
    for (int chest = 1; chest <= 3; ++chest) EXPECT_FALSE(phone.CanTap(fmt::format("CoinChest{}/Open", chest)));
    // Leaves time for a late or repeated payment to reach the wallet before it is compared.
    simulator.Wait(2);
    // A day pays 500 for the tasks and 450 for the chests, 950 in all. The opening balance is read
    // once, so day 2 expects 1900 more, and a day 1 reward paid again would show there too.
    EXPECT_EQ(ServerBalance(simulator), opening + day * (500 + 100 + 150 + 200));
    for (const DailyTask& task : Record().tasks) EXPECT_EQ(task.status, DailyTask::Status::kClaimed);
    EXPECT_EQ(Record().coinChest, (std::array<int, 3>{1, 1, 1}));

    phone.Press(Key::kBack);
    // The game keeps running over the skip, so the new day must be noticed without a restart.
    simulator.SkipTime(DailyTasks::kDay);
    simulator.Wait(1);
    EXPECT_EQ(Record().coinChest, (std::array<int, 3>{0, 0, 0}));
    for (const DailyTask& task : Record().tasks) EXPECT_EQ(task.status, DailyTask::Status::kInProgress);
  }
}

TEST_F(DailyByTaps, TheMedalChestOpensAfterFourMatchesAndAnHour) {
  for (int match = 1; match <= 4; ++match) {
    SCOPED_TRACE(match);
    table.StartMatch(MatchMode::kLocal, 2, Colour::kRed);
    Autoplayer(simulator, phone, match).Play(3600);
    // Play may come back with the match unfinished, so a second player object asks the phone
    // whether it is still going on.
    ASSERT_FALSE(Autoplayer(simulator, phone, match).playing()) << "the match did not end";
    simulator.Wait(8);
    if (phone.Sees("TAP TO CONTINUE")) phone.TapAt(Screen::kLayout / 2.f);
    simulator.Wait(2);
    phone.CloseAdvert();
    phone.Tap("Results/Card/Menu");
    Open();
    // Checked after each match: the offer must be absent after matches 1 to 3 and present after
    // the fourth.
    EXPECT_EQ(phone.Sees("Unlock Now"), match == 4);
  }
  Tap("Chest/Open");
  Tap("MedalChestButton");
  // Tap itself waits 0.3 s, so the countdown may already have lost its first second.
  EXPECT_TRUE(phone.Sees("01:00:00") || phone.Sees("00:59:59"));
  // Two skips of 1800 s make up the hour; the tap between them must find the chest still closed.
  simulator.SkipTime(1800);
  Tap("Chest/Open");
  EXPECT_TRUE(phone.Sees("Hang tight! The chest will be unlocked soon."));
  simulator.SkipTime(1800);
  simulator.Wait(3);
  EXPECT_TRUE(phone.Sees("Available!"));

  // Read after the matches, so that only the chest's 200 coins should separate it from the final
  // balance.
  const std::int64_t before = ServerBalance(simulator);
  Tap("Chest/Open");
  Tap("MedalChestButton");
  EXPECT_FALSE(phone.CanTap("MedalChestButton"));  // The opening covers it.
  simulator.Wait(2);
  EXPECT_TRUE(phone.Sees("Coins 200"));
  phone.Tap("ChestAnimationPanel");
  simulator.Wait(2);
  EXPECT_EQ(ServerBalance(simulator), before + 200);
  EXPECT_TRUE(phone.Sees("Locked"));
}

}  // namespace
}  // namespace kestrune::sim
