// Players of the server's own, made straight in its database, with all-time scores on a leaderboard: the rows that a
// test's player is ranked among.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/database.h"

namespace kestrune {

class Rivals {
 public:
  explicit Rivals(server::Database& database) : database_(database) {}

  // One new rival for each score.
  void Enter(const char* board, const std::vector<std::int64_t>& scores) {
    for (const std::int64_t score : scores) {
      const std::string name = fmt::format("Rival {}", ++count_);
      database_.Run("INSERT INTO accounts (name) VALUES (?)", name);
      Score(board, database_.First("SELECT id FROM accounts WHERE name = ?", name)->Whole(0), score);
    }
  }
  void Score(const char* board, std::int64_t user, std::int64_t score) {
    database_.Run("INSERT INTO scores (board, span, period, user, score, tag, time) VALUES (?, 0, 0, ?, ?, '', 0)",
                  std::string(board), user, score);
  }
  // As if the referees had seen the player earn that many points online, the most that a report may then give.
  void Earn(std::string_view board, std::int64_t user, std::int64_t points) {
    database_.Run("REPLACE INTO earned_points VALUES (?, ?, ?)", user, std::string(board), points);
  }

 private:
  server::Database& database_;
  int count_ = 0;
};

}  // namespace kestrune
