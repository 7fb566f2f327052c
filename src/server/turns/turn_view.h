// Turn-based matches as they travel: their ids, and what a player is shown of one.
#pragma once

#include "server/service.h"
#include "server/turns/turn_match.h"

namespace kestrune::server {

// It is also the id of the invitations to the match, and is never that of a room.
std::string MatchId(const TurnMatch& match);
std::optional<std::int64_t> ParseMatchId(std::string_view text);
// Refuses an id that is not of one of the match's seats.
UserId ParticipantUser(const TurnMatch& match, const std::string& participant_id);

Json DescribeMatch(Hub& hub, const TurnMatch& match, UserId viewer);
Json DescribeInvitation(Hub& hub, const TurnMatch& match);

}  // namespace kestrune::server
