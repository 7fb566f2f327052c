// One page of a leaderboard, and the choices that go with asking for it.
#pragma once

#include <string>
#include <vector>

#include "services/records/game_services_score.h"
#include "services/response_status.h"

namespace kestrune {

enum class LeaderboardStart { TopScores = 1, PlayerCentered = 2 };
enum class LeaderboardCollection { Social = 0, Public = 1 };
enum class LeaderboardTimeSpan { AllTime = 0, Weekly = 1, Daily = 2 };

struct LeaderboardScoreData {
  std::string Id;
  // Only a refusal has a status. A page that came from the SDK has none of the named ones, and so is not Valid.
  ResponseStatus Status{};
  std::string Title;
  std::vector<GameServicesScore> Scores;

  bool Valid() const { return IsSuccess(Status); }
  // Returns the new number of rows.
  int AddScore(GameServicesScore score) {
    Scores.push_back(std::move(score));
    return static_cast<int>(Scores.size());
  }
};

}  // namespace kestrune
