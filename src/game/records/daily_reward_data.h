// The seven days of rewards for coming back, and how far the player's streak has come.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/records/invalid_record.h"

namespace kestrune {

struct DailyReward {
  enum class Status { kLocked, kClaimable, kClaimed };

  void Fields(auto field) {
    field("day", day);
    field("status", status);
    field("reward", reward);
  }
  void Validate() const { Require(InRange(status, Status::kLocked, Status::kClaimed), "a day is in no known state"); }
  // For the log: "Day: 3, Status: 1, Reward: 100".
  std::string ToString() const {
    return fmt::format("Day: {}, Status: {}, Reward: {}", day, static_cast<int>(status), reward);
  }

  int day = 0;
  Status status = Status::kLocked;
  int reward = 0;
};

struct DailyRewardData {
  static constexpr int kDays = 7;

  // All locked, paying 50 coins on the first day and 25 more on each after it.
  void GenerateDailyRewards() {
    rewards.clear();
    for (int day = 1; day <= kDays; ++day) rewards.push_back({.day = day, .reward = 25 + 25 * day});
  }

  void Fields(auto field) {
    field("rewards", rewards);
    field("currentday", currentday);
    field("lastClaimTimestamp", lastClaimTimestamp);
    field("lastResetTimestamp", lastResetTimestamp);
  }
  void Validate() const {
    Require(rewards.empty() || std::ssize(rewards) == kDays, "the week does not have seven days");
    for (int i = 0; i < std::ssize(rewards); ++i) Require(rewards[i].day == i + 1, "the days are out of order");
    Require(InRange(currentday, 0, kDays + 1), "the streak is on no day of the week");
  }

  // For the log: the time of the last claim, then each day on a line of its own.
  std::string ToString() const {
    std::string days;
    for (const DailyReward& day : rewards) days += day.ToString() + "\n";
    return fmt::format("Last Opened: {}\nRewards:\n{}", lastClaimTimestamp, days);
  }

  std::vector<DailyReward> rewards;
  // 0 while the week waits to begin, 1 to 7 the day reached, 8 once all seven are behind the player.
  int currentday = 0;
  std::int64_t lastClaimTimestamp = 0;
  std::int64_t lastResetTimestamp = 0;
};

}  // namespace kestrune
