/*
 * Hands the row's value and board id to the platform singleton, which does the reporting.
 */
#include "services/records/game_services_score.h"

#include "services/game_services_platform.h"

namespace kestrune {

void GameServicesScore::ReportScore(std::function<void(bool)> callback) const {
  GameServicesPlatform::Instance().ReportScore(value, leaderboardID, std::move(callback));
}

}  // namespace kestrune
