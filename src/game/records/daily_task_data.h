// The day's five tasks, the three coin chests that they open, and the medal chest.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrune {

// The most that a task or the medal chest counts. It leaves room to count on without overflowing.
inline constexpr int kMostCounted = 1'000'000'000;

// A task's stored number is its type + 1.
enum class DailyTaskType {
  PlayOnlineMatches,
  PlayQuickMatches,
  PlayLocalMultiplayer,
  UseShiledPowerUp,
  UseRespawnPowerUp,
  UseDoubleDicePowerUp,
  UseFreezePowerUp,
  UseUltimatePowerUp,
  UseChat,
  SendGift,
  PlayWithFriends,
  WatchAds,
  SpinTheWheel,
  GetMedalChest,
};

struct DailyTask {
  enum class Status { kInProgress = 1, kClaimable, kClaimed };

  void Fields(auto field) {
    field("taskNo", taskNo);
    field("taskTitle", taskTitle);
    field("status", status);
    field("progress", progress);
    field("curr_progress", curr_progress);
    field("reward", reward);
  }
  void Validate() const;

  int taskNo = 0;
  std::string taskTitle;
  Status status = Status::kInProgress;
  int progress = 0;  // The target.
  int curr_progress = 0;
  int reward = 0;
};

// The medal chest.
struct Chest {
  enum class ChestState { Locked, ReadyToUnlock, Unlocked, Available };

  void Fields(auto field) {
    field("State", State);
    field("GamesPlayed", GamesPlayed);
    field("UnlockTimestamp", UnlockTimestamp);
  }
  void Validate() const;
  // For the log: "State: 2, GamesPlayed: 4, UnlockTimestamp: 1700000000".
  std::string ToString() const;

  ChestState State = ChestState::Locked;
  int GamesPlayed = 0;
  std::int64_t UnlockTimestamp = 0;
};

struct DailyTaskData {
  static constexpr int kTasksPerDay = 5;

  // Replaces the tasks with different ones drawn at random. Those about playing matches come last, and pay most.
  void GenerateDailyTasks(int numTasks, bool with_advertisements);
  // Null when it is not among today's.
  DailyTask* Find(DailyTaskType type);

  void Fields(auto field) {
    field("tasks", tasks);
    field("coinChest", coinChest);
    field("chest", chest);
    field("lastResetTimestamp", lastResetTimestamp);
  }
  void Validate() const;

  std::vector<DailyTask> tasks;
  std::array<int, 3> coinChest{};  // 1 once claimed.
  Chest chest;
  std::int64_t lastResetTimestamp = 0;
};

}  // namespace kestrune
