// Turns the SDK's turn-based matches and their codes into the client's records, and the client's results into the
// SDK's codes.
#pragma once

#include "engine/bridge/value.h"
#include "services/turns/match_outcome.h"
#include "services/turns/turn_based_match.h"

namespace kestrune::JavaUtil {

// The match as the player of that id sees it.
TurnBasedMatch ConvertMatch(const std::string& playerId, const bridge::Value& matchObj);
TurnBasedMatch::MatchStatus ConvertMatchStatus(int code);
TurnBasedMatch::MatchTurnStatus ConvertTurnStatus(int code);
int GetAndroidParticipantResult(MatchOutcome::ParticipantResult result);

}  // namespace kestrune::JavaUtil
