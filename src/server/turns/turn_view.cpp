/*
 * Turns matches into the JSON that players receive, and translates the ids used there back into
 * stored ones. Match ids are the database id behind a fixed prefix, and participant ids are
 * derived from match and user, so neither needs storing. Of a described match, only the turn
 * depends on the viewer.
 */
#include "server/turns/turn_view.h"

#include <charconv>

#include "server/records/player_card.h"
#include "wire/rooms.h"

namespace kestrune::server {
namespace {

constexpr std::string_view kIdPrefix = "turn";
constexpr int kTurnBasedInvitation = 1;

// ParticipantUser rebuilds this text to compare it, so the same match and user must give the same
// result each time.
std::string ParticipantId(const TurnMatch& match, UserId user) {
  return wire::ParticipantId(MatchId(match), std::to_string(user));
}

Json DescribeSeat(Hub& hub, const TurnMatch& match, const TurnSeat& seat) {
  return {{"id", ParticipantId(match, seat.user)},
          {"status", seat.standing},
          {"connected", false},
          {"created", seat.created},
          {"player", PlayerCard(hub, seat.user)},
          {"result", seat.result},
          {"placing", seat.placing}};
}

}  // namespace

std::string MatchId(const TurnMatch& match) { return std::string(kIdPrefix) + std::to_string(match.id); }

std::optional<std::int64_t> ParseMatchId(std::string_view text) {
  if (!text.starts_with(kIdPrefix)) return std::nullopt;
  std::int64_t id = 0;
  const char* const end = text.data() + text.size();
  // The whole remainder must be a number that fits: "turn42" gives 42, while "turn", "turn42x" and
  // an overflowing number give nothing.
  const auto [stop, error] = std::from_chars(text.data() + kIdPrefix.size(), end, id);
  return error == std::errc() && stop == end ? std::optional(id) : std::nullopt;
}

UserId ParticipantUser(const TurnMatch& match, const std::string& participant_id) {
  for (const TurnSeat& seat : match.seats) {
    if (ParticipantId(match, seat.user) == participant_id) return seat.user;
  }
  throw Refusal(Status::kBadRequest, "The match has no such participant.");
}

Json DescribeMatch(Hub& hub, const TurnMatch& match, UserId viewer) {
  Json participants = Json::array();
  for (const TurnSeat& seat : match.seats) participants.push_back(DescribeSeat(hub, match, seat));
  Json described = {{"id", MatchId(match)},
                    {"variant", match.variant},
                    {"version", match.version},
                    {"state", match.state},
                    {"turn", match.TurnOf(viewer)},
                    {"open", match.open_seats},
                    {"can_rematch", match.CanRematch()},
                    {"participants", std::move(participants)}};
  // Both keys are left out when unset, rather than sent as null. The data is raw bytes, which JSON
  // strings cannot carry, hence the Base64.
  if (match.pending) described["pending"] = ParticipantId(match, *match.pending);
  if (match.data) described["data"] = wire::ToBase64(*match.data);
  return described;
}

// Needs a match with at least one seat, since the first one is taken as the inviter.
Json DescribeInvitation(Hub& hub, const TurnMatch& match) {
  return {{"id", MatchId(match)},
          {"type", kTurnBasedInvitation},
          {"variant", match.variant},
          {"inviter", DescribeSeat(hub, match, match.seats.front())}};
}

}  // namespace kestrune::server
