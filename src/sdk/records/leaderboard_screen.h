// The screen that lists the best scores of all time, with a tab for each leaderboard.
#pragma once

#include <string_view>

namespace kestrune::sdk {

// It opens on that leaderboard, or on the first if there is no such one.
void ShowLeaderboardScreen(std::string_view board);

}  // namespace kestrune::sdk
