/*
 * Draws the day's tasks from a fixed table, finds them by type, and states what a stored task,
 * chest or whole day must satisfy. A task's number is one more than its row in the table, which
 * ties the table, the enum and the stored records together. Adding or moving a row therefore means
 * doing the same in DailyTaskType, and changes what stored numbers refer to.
 */
#include "game/records/daily_task_data.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/random.h"
#include "game/records/invalid_record.h"

namespace kestrune {
namespace {

// In the order of DailyTaskType.
constexpr struct {
  const char* title;
  int target;
} kKinds[] = {
    {"Play 2 Online matches", 2},
    {"Play 2 Quick matches", 2},
    {"Play 2 Local Multiplayer", 2},
    {"Use Shield PowerUp", 1},
    {"Use Respawn PowerUp", 1},
    {"Use Double Dice PowerUp", 1},
    {"Use Freeze PowerUp", 1},
    {"Use Ultimate PowerUp", 1},
    {"Use Chat", 1},
    {"Send Gift", 1},
    {"Play with Friends", 1},
    {"Watch Ads to earn coins", 1},
    {"Spin the wheel", 1},
    {"Get Medal Chest", 1},
};
constexpr int kKindCount = std::ssize(kKinds);
constexpr int kFirstReward = 50, kRewardStep = 25;

int TaskNumber(DailyTaskType type) { return static_cast<int>(type) + 1; }

}  // namespace

void DailyTask::Validate() const {
  Require(InRange(taskNo, 1, kKindCount), "a task is of no known kind");
  Require(InRange(status, Status::kInProgress, Status::kClaimed), "a task is in no known state");
  // The count may lie above the target, but a target of 0 is refused.
  Require(InRange(curr_progress, 0, kMostCounted) && progress > 0 && reward >= 0, "a task's numbers are out of range");
}

void Chest::Validate() const {
  Require(InRange(State, ChestState::Locked, ChestState::Available), "the medal chest is in no known state");
  Require(InRange(GamesPlayed, 0, kMostCounted), "the medal chest's count is out of range");
}

std::string Chest::ToString() const {
  return fmt::format("State: {}, GamesPlayed: {}, UnlockTimestamp: {}", static_cast<int>(State), GamesPlayed,
                     UnlockTimestamp);
}

void DailyTaskData::Validate() const {
  // An empty list passes, and GameManager answers it by generating new tasks.
  Require(std::ssize(tasks) <= kTasksPerDay, "there are too many tasks");
  for (const int claimed : coinChest) Require(InRange(claimed, 0, 1), "a coin chest is in no known state");
}

void DailyTaskData::GenerateDailyTasks(int numTasks, bool with_advertisements) {
  std::vector<int> pool;
  for (int number = 1; number <= kKindCount; ++number) {
    if (with_advertisements || number != TaskNumber(DailyTaskType::WatchAds)) pool.push_back(number);
  }
  const int pool_size = static_cast<int>(pool.size());
  // The set drops repeats, so drawing goes on until enough different numbers are in. Capping the
  // count at the pool's size lets the loop end: asked for 20 without advertisements, it stops at
  // 13.
  std::set<int> chosen;
  while (std::ssize(chosen) < std::min(numTasks, pool_size)) chosen.insert(pool[Rng().Range(0, pool_size)]);

  tasks.clear();
  for (const int number : chosen) {
    tasks.push_back({.taskNo = number, .taskTitle = kKinds[number - 1].title, .progress = kKinds[number - 1].target});
  }
  // The set yields its numbers in ascending order, and the stable partition keeps that order
  // within both groups. A draw of 2, 3, 5, 9, 12 becomes 5, 9, 12, 2, 3.
  std::ranges::stable_partition(
      tasks, [](const DailyTask& task) { return task.taskNo > TaskNumber(DailyTaskType::PlayLocalMultiplayer); });
  // Rewards follow the final positions, so this has to come after the partition. Five tasks pay
  // 50, 75, 100, 125 and 150.
  for (int i = 0; i < std::ssize(tasks); ++i) tasks[i].reward = kFirstReward + i * kRewardStep;
}

DailyTask* DailyTaskData::Find(DailyTaskType type) {
  const auto task = std::ranges::find(tasks, TaskNumber(type), &DailyTask::taskNo);
  // The pointer leads into `tasks` and is good only until that list is replaced or resized.
  return task == tasks.end() ? nullptr : &*task;
}

}  // namespace kestrune
