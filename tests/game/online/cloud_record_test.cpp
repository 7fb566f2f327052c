/*
 * Checks MergeRecords, which joins two records that grew apart from a common base. Each row of one
 * table changes a copy of that base for this device and another for the cloud, and says what the
 * merge must hold. The loop after the table runs the rows and puts each through two further
 * merges, in which one side is the base itself and the other must come back whole.
 */
#include "game/online/cloud_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace kestrune {
namespace {

using TaskStatus = DailyTask::Status;
using ChestState = Chest::ChestState;
using DayStatus = DailyReward::Status;

// kToday lies 28,800 seconds past a UTC midnight, so the offsets of 50, 100 and 900 seconds used
// below stay within one UTC day.
constexpr std::int64_t kToday = 1'800'000'000, kDay = 86400, kWeek = 7 * kDay;

// What two devices had in common: a player a little way in, on a day with two tasks and a week begun.
CloudRecord Common() {
  // The rows rely on these starting values when they work out gains, so a change here shifts the
  // expected numbers in the table.
  CloudRecord record = CloudRecord::NewPlayers();
  record.playerData.playerName = "Ann";
  record.playerData.playerExperience = 50;
  record.playerData.totalWins = 3;
  record.playerData.totalMatches = 6;
  record.inventoryData.cards[Inventory::kRoomKey].Count(2);
  record.dailytaskData.tasks = {{.taskNo = 2, .progress = 2, .reward = 50}, {.taskNo = 9, .progress = 1, .reward = 75}};
  record.dailytaskData.lastResetTimestamp = kToday;
  record.dailytaskData.chest = {.State = ChestState::Available, .GamesPlayed = 4};
  // The rewards have to be generated before the first of them can be marked as claimed.
  record.dailyrewardData.GenerateDailyRewards();
  record.dailyrewardData.rewards[0].status = DayStatus::kClaimed;
  record.dailyrewardData.currentday = 1;
  record.dailyrewardData.lastClaimTimestamp = record.dailyrewardData.lastResetTimestamp = kToday;
  record.inventoryData.FinalSpinTimer = 1000;
  return record;
}

using Change = std::function<void(CloudRecord&)>;
// A side given this equals the base, apart from the version number that the loop sets on the
// cloud's copy.
const Change kNothing = [](CloudRecord&) {};

// The week's streak come to `day`, whose reward is `status`, as last looked at `when`.
void Streak(CloudRecord& r, int day, DayStatus status, std::int64_t when) {
  // Days count from 1 and the array from 0, so day 2 writes rewards[1]; a day of 0 would index
  // before the start. The reset time is left alone, which keeps both sides in the base's week.
  r.dailyrewardData.rewards[day - 1].status = status;
  r.dailyrewardData.currentday = day;
  r.dailyrewardData.lastClaimTimestamp = when;
}

TEST(CloudRecordMerge, KeepsWhatEachSideGainedOnceAndWhatWasClaimedClaimed) {
  // The changes are functions, not finished records, so that a row states only what differs from
  // the base.
  const struct {
    const char* what;
    Change mine, cloud;
    std::function<void(const CloudRecord&)> expect;
  } cases[] = {
      {"counters add both sides' gains, one side's, or none",
       [](CloudRecord& r) {
         r.playerData.totalWins += 2;
         r.playerData.totalLoses += 1;
         r.playerData.totalMatches += 3;
       },
       [](CloudRecord& r) {
         r.playerData.totalWins += 4;
         r.playerData.totalKillsOnline += 5;
         r.playerData.totalMatches += 4;
       },
       [](const CloudRecord& r) {
         // The base's 3 wins count once: 3 + 2 + 4 = 9. Adding the two records, 5 and 7, would
         // give 12. The matches go the same way, 6 + 3 + 4 = 13.
         EXPECT_EQ(r.playerData.totalWins, 9);
         EXPECT_EQ(r.playerData.totalLoses, 1);
         EXPECT_EQ(r.playerData.totalKillsOnline, 5);
         EXPECT_EQ(r.playerData.totalMatches, 13);
         EXPECT_EQ(r.playerData.totalSixesOnline, 0);
       }},
      {"experience adds as points across levels, and the level follows the curve",
       [](CloudRecord& r) { std::tie(r.playerData.playerLevel, r.playerData.playerExperience) = std::pair(2, 10); },
       [](CloudRecord& r) { r.playerData.playerExperience = 80; },
       [](const CloudRecord& r) {
         // 50 in common, 60 and 30 gained: 140, which is level 2 and 40 on.
         EXPECT_EQ(r.playerData.playerLevel, 2);
         EXPECT_EQ(r.playerData.playerExperience, 40);
       }},
      {"experience that only one side gained stands as that side has it", kNothing,
       [](CloudRecord& r) { std::tie(r.playerData.playerLevel, r.playerData.playerExperience) = std::pair(2, 150); },
       [](const CloudRecord& r) {
         // The merge must give back exactly the level and points that the cloud's side wrote.
         EXPECT_EQ(r.playerData.playerLevel, 2);
         EXPECT_EQ(r.playerData.playerExperience, 150);
       }},
      {"cards and emojis bought on one side and spent on the other, never below none",
       [](CloudRecord& r) {
         r.inventoryData.cards[Inventory::kSpinnerCard].Count(0);
         r.inventoryData.emojis[4].Count(2);
         r.inventoryData.cards[Inventory::kRoomKey].Count(0);
       },
       [](CloudRecord& r) {
         r.inventoryData.cards[Inventory::kSpinnerCard].Count(4);
         r.inventoryData.cards[Inventory::kRoomKey].Count(0);
       },
       [](const CloudRecord& r) {
         // A new player starts with one of these cards. This device spent it and the cloud's side
         // gained three, so 1 - 1 + 3 = 3.
         EXPECT_EQ(r.inventoryData.cards[Inventory::kSpinnerCard].Quantity(), 3);
         EXPECT_EQ(r.inventoryData.emojis[4].Quantity(), 2);
         // Both sides spent the same two keys, which would come to 2 - 2 - 2 = -2; the count stops
         // at zero.
         EXPECT_EQ(r.inventoryData.cards[Inventory::kRoomKey].Quantity(), 0);
         EXPECT_EQ(r.inventoryData.cards[Inventory::kRenameCard].Quantity(), 1);
       }},
      {"a count stops at the largest number", [](CloudRecord& r) { r.playerData.totalMatchesAI = INT_MAX; },
       [](CloudRecord& r) { r.playerData.totalMatchesAI = INT_MAX - 1; },
       [](const CloudRecord& r) { EXPECT_EQ(r.playerData.totalMatchesAI, INT_MAX); }},
      {"the tutorial done on either side stays done", [](CloudRecord& r) { r.playerData.isTutorialCompleted = 1; },
       kNothing, [](const CloudRecord& r) { EXPECT_EQ(r.playerData.isTutorialCompleted, 1); }},
      {"a chosen value comes from the side that changed it, or the cloud's when both did",
       [](CloudRecord& r) {
         r.playerData.playerName = "Annie";
         r.playerData.description = "mine";
       },
       [](CloudRecord& r) { r.playerData.description = "the cloud's"; },
       [](const CloudRecord& r) {
         // Only this device changed the name, so it stands; both changed the description, so the
         // cloud's wins.
         EXPECT_EQ(r.playerData.playerName, "Annie");
         EXPECT_EQ(r.playerData.description, "the cloud's");
       }},
      {"on the same day, the greater progress of each task, and claims on either side",
       [](CloudRecord& r) {
         r.dailytaskData.tasks[0].curr_progress = 1;
         r.dailytaskData.tasks[1] = {.taskNo = 9, .status = TaskStatus::kClaimed, .progress = 1, .curr_progress = 1};
         r.dailytaskData.coinChest[0] = 1;
       },
       [](CloudRecord& r) {
         r.dailytaskData.tasks[0].curr_progress = 2;
         r.dailytaskData.tasks[0].status = TaskStatus::kClaimable;
         r.dailytaskData.tasks[1].curr_progress = 1;
         r.dailytaskData.tasks[1].status = TaskStatus::kClaimable;
       },
       [](const CloudRecord& r) {
         // Progress is not added up like the counters: 1 and 2 give 2, the greater, as the task
         // needs no more than 2.
         EXPECT_EQ(r.dailytaskData.tasks[0].curr_progress, 2);
         EXPECT_EQ(r.dailytaskData.tasks[0].status, TaskStatus::kClaimable);
         // Claimed outranks claimable, or the same task could be paid out a second time.
         EXPECT_EQ(r.dailytaskData.tasks[1].status, TaskStatus::kClaimed);
         EXPECT_EQ(r.dailytaskData.coinChest[0], 1);
       }},
      {"the medal chest opened on one side cannot be opened again",
       [](CloudRecord& r) {
         r.dailytaskData.chest = {.State = ChestState::Locked, .GamesPlayed = 1};
         // Each side also advances a different task, so both daily records differ from the base
         // and neither can simply be taken whole.
         r.dailytaskData.tasks[0].curr_progress = 1;
       },
       [](CloudRecord& r) { r.dailytaskData.tasks[1].curr_progress = 1; },
       [](const CloudRecord& r) {
         EXPECT_EQ(r.dailytaskData.chest.State, ChestState::Locked);
         // The base's 4 games belong to the chest that was opened; only the 1 game played since
         // counts.
         EXPECT_EQ(r.dailytaskData.chest.GamesPlayed, 1);
       }},
      {"the medal chest opened on both sides counts the games of both since",
       [](CloudRecord& r) { r.dailytaskData.chest = {.State = ChestState::Locked, .GamesPlayed = 2}; },
       [](CloudRecord& r) { r.dailytaskData.chest = {.State = ChestState::Locked, .GamesPlayed = 1}; },
       [](const CloudRecord& r) {
         EXPECT_EQ(r.dailytaskData.chest.State, ChestState::Locked);
         // 2 + 1 = 3 games since the opening, again without the base's 4.
         EXPECT_EQ(r.dailytaskData.chest.GamesPlayed, 3);
       }},
      {"the tasks of a later day stand alone",
       [](CloudRecord& r) {
         r.dailytaskData.lastResetTimestamp = kToday + kDay;
         r.dailytaskData.tasks = {{.taskNo = 4, .progress = 1, .reward = 50}};
         r.dailytaskData.coinChest = {};
       },
       [](CloudRecord& r) { r.dailytaskData.coinChest[2] = 1; },
       [](const CloudRecord& r) {
         ASSERT_EQ(r.dailytaskData.tasks.size(), 1u);
         EXPECT_EQ(r.dailytaskData.tasks[0].taskNo, 4);
         // The cloud's claim was made on the earlier day, so it must not close a chest of the new
         // one.
         EXPECT_EQ(r.dailytaskData.coinChest[2], 0);
       }},
      {"a day's reward claimed on both sides on the same day is claimed once",
       [](CloudRecord& r) { Streak(r, 2, DayStatus::kClaimed, kToday + 100); },
       [](CloudRecord& r) { Streak(r, 2, DayStatus::kClaimable, kToday + 50); },
       [](const CloudRecord& r) {
         EXPECT_EQ(r.dailyrewardData.rewards[1].status, DayStatus::kClaimed);
         EXPECT_EQ(r.dailyrewardData.currentday, 2);
         // The claimed status wins over the claimable one, and the later of the two times is kept.
         EXPECT_EQ(r.dailyrewardData.lastClaimTimestamp, kToday + 100);
       }},
      {"the daily rewards of a later day of the streak stand alone",
       [](CloudRecord& r) { Streak(r, 1, DayStatus::kClaimed, kToday + 2 * kDay); },
       [](CloudRecord& r) { Streak(r, 2, DayStatus::kClaimed, kToday + kDay); },
       [](const CloudRecord& r) {
         EXPECT_EQ(r.dailyrewardData.rewards[1].status, DayStatus::kClaimed);
         // The place in the streak decides before the clock does: the cloud's day 2 beats this
         // device's day 1, although that was looked at a day later.
         EXPECT_EQ(r.dailyrewardData.lastClaimTimestamp, kToday + kDay);
       }},
      {"a claimed day stays claimed when the other side came to the same day of the streak on a later date",
       [](CloudRecord& r) { Streak(r, 2, DayStatus::kClaimable, kToday + 2 * kDay); },
       [](CloudRecord& r) { Streak(r, 2, DayStatus::kClaimed, kToday + kDay); },
       [](const CloudRecord& r) {
         // Here both sides stand at day 2, and the later date of the unclaimed one must not undo
         // the claim.
         EXPECT_EQ(r.dailyrewardData.rewards[1].status, DayStatus::kClaimed);
         EXPECT_EQ(r.dailyrewardData.currentday, 2);
       }},
      {"a new day and a new week that each side began on its own, a little apart, keep the claims of both",
       [](CloudRecord& r) {
         // Both sides reset a week after the base but 800 seconds apart, so the two times differ
         // although they mean the same new day and week.
         r.dailytaskData.lastResetTimestamp = kToday + kWeek + 100;
         r.dailytaskData.tasks = {{.taskNo = 4, .status = TaskStatus::kClaimed, .progress = 1, .curr_progress = 1}};
         r.dailytaskData.coinChest = {1, 0, 0};
         // The new week's rewards are generated first and the claim set on them afterwards.
         r.dailyrewardData.GenerateDailyRewards();
         r.dailyrewardData.rewards[0].status = DayStatus::kClaimed;
         r.dailyrewardData.lastClaimTimestamp = r.dailyrewardData.lastResetTimestamp = kToday + kWeek + 100;
       },
       [](CloudRecord& r) {
         r.dailytaskData.lastResetTimestamp = kToday + kWeek + 900;
         r.dailytaskData.tasks = {{.taskNo = 4, .progress = 1}, {.taskNo = 7, .progress = 1}};
         r.dailytaskData.coinChest = {0, 0, 0};
         r.dailyrewardData.GenerateDailyRewards();
         r.dailyrewardData.rewards[0].status = DayStatus::kClaimable;
         r.dailyrewardData.lastClaimTimestamp = r.dailyrewardData.lastResetTimestamp = kToday + kWeek + 900;
       },
       [](const CloudRecord& r) {
         // The size is asserted because the lines below index both tasks.
         ASSERT_EQ(r.dailytaskData.tasks.size(), 2u) << "the later draw's tasks";
         // The cloud's list is the later one, but task 4 is in both, so this device's claim
         // carries over to it. Task 7 is only in the cloud's list and stays in progress.
         EXPECT_EQ(r.dailytaskData.tasks[0].status, TaskStatus::kClaimed);
         EXPECT_EQ(r.dailytaskData.tasks[1].status, TaskStatus::kInProgress);
         EXPECT_EQ(r.dailytaskData.coinChest[0], 1);
         EXPECT_EQ(r.dailyrewardData.rewards[0].status, DayStatus::kClaimed);
       }},
      {"the free spin taken on one side is gone on both",
       [](CloudRecord& r) {
         std::tie(r.inventoryData.FinalSpinTimer, r.inventoryData.canTakeSpin) = std::pair(5000, 0);
       },
       [](CloudRecord& r) { r.inventoryData.canTakeSpin = 1; },
       [](const CloudRecord& r) {
         // The timer and the flag have to agree: the later timer, 5000 against the base's 1000,
         // comes with the spin used up, whatever the cloud's flag says.
         EXPECT_EQ(r.inventoryData.FinalSpinTimer, 5000);
         EXPECT_EQ(r.inventoryData.canTakeSpin, 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The base is built anew for each row, so no row sees the changes of another.
    const CloudRecord base = Common();
    CloudRecord mine = base, cloud = base;
    // Set on the cloud's copy alone, so that the check after the merge can tell whose version was
    // kept.
    cloud.dataVersion = 2.5;
    c.mine(mine);
    c.cloud(cloud);
    const CloudRecord merged = MergeRecords(base, mine, cloud);
    c.expect(merged);
    EXPECT_EQ(merged.dataVersion, 2.5);
    // These two hold for every row, including those where a count falls or a level is set
    // outright: a side that did not move must leave no trace on the other.
    EXPECT_EQ(MergeRecords(base, base, cloud).Content(), cloud.Content()) << "with nothing of its own, the cloud's";
    EXPECT_EQ(MergeRecords(base, mine, base).Content(), mine.Content()) << "with the cloud unchanged, this device's";
  }
}

}  // namespace
}  // namespace kestrune
