// One row of a leaderboard.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace kestrune {

struct GameServicesScore {
  std::string leaderboardID;
  std::int64_t value = 0;
  int rank = 0;
  std::string userID;
  std::string metadata;  // The tag that the score was reported with.
  std::string userName;
  std::string UserImageUrl;
  std::chrono::sys_time<std::chrono::milliseconds> date;

  std::string formattedValue() const { return std::to_string(value); }
  // Reports `value` as the signed-in player's score on this board.
  void ReportScore(std::function<void(bool)> callback) const;
};

}  // namespace kestrune
