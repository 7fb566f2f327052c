// The leaderboards that the platform keeps for the game.
#pragma once

#include <array>
#include <string_view>

namespace kestrune::wire {

struct Leaderboard {
  std::string_view id;
  std::string_view title;
};

inline constexpr std::array<Leaderboard, 3> kLeaderboards = {{
    {"ldr00000000000d1", "Dice Master"},
    {"ldr00000000000d2", "Token Killer"},
    {"ldr00000000000d3", "Crown Run"},
}};

// The numbers travel. Days and weeks are those of UTC, and a week starts on Monday.
enum class TimeSpan { kAllTime = 0, kWeek = 1, kDay = 2 };

inline constexpr int kMostLeaderboardRows = 25;

}  // namespace kestrune::wire
