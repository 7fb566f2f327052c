/*
 * Answers the players' requests about turn-based matches. Most changes take one path: HandleChange
 * loads the match, applies one TurnMatch method and passes the result to Commit, which saves it,
 * tells players whose invitations came or went, and describes the match to the caller. Create and
 * Rematch reach Commit by way of Start, or directly when Create finds a waiting match to join. The
 * two lists only read. A Refusal thrown at any step leaves nothing saved, because the hub undoes
 * the transaction.
 */
#include "server/turns/turn_service.h"

#include <algorithm>

#include "server/turns/turn_view.h"

namespace kestrune::server {
namespace {

constexpr int kMostOpponents = wire::kMostTurnSeats - 1;
constexpr std::size_t kMostIdBytes = 64;
constexpr std::int64_t kHighestResult = 3;
constexpr std::int64_t kHighestUnsigned = std::numeric_limits<std::uint32_t>::max();
// So many full matches still fit in one message, and a player's own always fit in the list.
constexpr int kMostListed = 60, kMostInPlay = 40;
constexpr int kMostCandidates = 200;

Blob ReadData(const Json& body) { return wire::Bytes(body, "data", wire::kMostTurnDataBytes); }

// Leaving out "next" is how a client gives the turn to an open seat; HandOn refuses that when none
// is open.
std::optional<UserId> ReadNext(const TurnMatch& match, const Json& body) {
  if (!body.contains("next")) return std::nullopt;
  return ParticipantUser(match, wire::Text(body, "next", kMostIdBytes));
}

// An empty array is accepted and leaves every result unset. Each result lies between -1, which
// stands for no result, and 3.
std::vector<TurnMatch::Outcome> ReadOutcomes(const TurnMatch& match, const Json& body) {
  const auto results = body.find("results");
  if (results == body.end() || !results->is_array()) throw Refusal(Status::kBadRequest, "The results are missing.");
  std::vector<TurnMatch::Outcome> outcomes;
  for (const Json& entry : *results) {
    outcomes.push_back({ParticipantUser(match, wire::Text(entry, "id", kMostIdBytes)),
                        wire::Whole(entry, "result", TurnSeat::kNoResult, kHighestResult),
                        wire::Whole(entry, "placing", 0, kHighestUnsigned)});
  }
  return outcomes;
}

}  // namespace

// The handlers hold `this`, so the service must stay where it is for as long as the hub can call
// them.
TurnService::TurnService(Hub& hub) : hub_(hub), store_(hub.database()) {
  hub.Handle("turn.create", std::bind_front(&TurnService::Create, this));
  hub.Handle("turn.rematch", std::bind_front(&TurnService::Rematch, this));
  hub.Handle("turn.matches", [this](UserId user, const Json&) { return ListMatches(user); });
  hub.Handle("turn.invitations", [this](UserId user, const Json&) { return ListInvitations(user); });

  HandleChange("turn.accept", [this](TurnMatch& match, UserId user, const Json&) {
    // Checked before the seat changes, as in Create and Rematch, so that accepting invitations
    // cannot get round the limit.
    CheckRoomForAnother(user);
    match.Accept(user);
  });
  HandleChange("turn.decline", [](TurnMatch& match, UserId user, const Json&) { match.Decline(user); });
  HandleChange("turn.take", [](TurnMatch& match, UserId user, const Json& body) {
    match.TakeTurn(user, ReadData(body), ReadNext(match, body));
  });
  HandleChange("turn.finish", [](TurnMatch& match, UserId user, const Json& body) {
    match.Finish(user, ReadData(body), ReadOutcomes(match, body));
  });
  HandleChange("turn.acknowledge", [](TurnMatch& match, UserId user, const Json&) { match.Acknowledge(user); });
  HandleChange("turn.leave", [](TurnMatch& match, UserId user, const Json&) { match.Leave(user); });
  HandleChange("turn.leave_in_turn", [](TurnMatch& match, UserId user, const Json& body) {
    match.LeaveDuringTurn(user, ReadNext(match, body));
  });
  HandleChange("turn.cancel", [](TurnMatch& match, UserId user, const Json&) { match.Cancel(user); });
}

void TurnService::HandleChange(std::string op, Change change) {
  hub_.Handle(std::move(op), [this, change = std::move(change)](UserId user, const Json& body) {
    TurnMatch match = LoadFor(user, body);
    // Taken before the change, since Commit finds new and ended invitations by comparing this list
    // with the one afterwards.
    const std::vector<UserId> invited = match.Invitees();
    change(match, user, body);
    return Commit(match, user, invited);
  });
}

TurnMatch TurnService::LoadFor(UserId user, const Json& body) const {
  const auto id = ParseMatchId(wire::Text(body, "match", kMostIdBytes));
  const auto match = id ? store_.Load(*id) : std::nullopt;
  // A malformed id, an unknown match and a match that the user is not in, or has left or declined,
  // all get the same answer, so it does not reveal which matches exist.
  if (!match || !match->Includes(user)) throw Refusal(Status::kNotFound, "There is no such match.");
  return *match;
}

Json TurnService::Commit(TurnMatch& match, UserId user, const std::vector<UserId>& invited_before) {
  // Saving comes first because a new match has the id 0 until then, and the events and the answer
  // carry the id.
  store_.Save(match);
  const std::vector<UserId> invited = match.Invitees();
  for (const TurnSeat& seat : match.seats) {
    // Somebody who accepts, declines or is still invited when the match ends was on the first list
    // but not the second, and is told of the removal. A user on both lists hears nothing.
    const bool was = std::ranges::count(invited_before, seat.user) > 0, is = std::ranges::count(invited, seat.user) > 0;
    if (is && !was) hub_.Send(seat.user, "invitation.received", {{"invitation", DescribeInvitation(hub_, match)}});
    if (was && !is) hub_.Send(seat.user, "invitation.removed", {{"id", MatchId(match)}});
  }
  return {{"match", DescribeMatch(hub_, match, user)}};
}

Json TurnService::Create(UserId user, const Json& body) {
  const std::int64_t variant = wire::Whole(body, "variant", 0, kHighestUnsigned);
  const std::vector<UserId> invitees = ReadInvitees(user, body);
  // Invitees and open seats share the places beside the creator: with two invitees, `most` can be
  // no more than kMostOpponents - 2.
  const int most = static_cast<int>(wire::Whole(body, "most", 0, kMostOpponents - std::ssize(invitees)));
  const int least = static_cast<int>(wire::Whole(body, "least", 0, most));
  if (invitees.empty() && most == 0) throw Refusal(Status::kBadRequest, "A match needs an opponent.");
  const TurnSeat seat = NewSeat(user, wire::Whole(body, "mask"));
  CheckRoomForAnother(user);

  // Only a request without invitees may join a waiting match, and the first that suits is taken.
  // `least` matters only here; a new match opens `most` seats whatever `least` was.
  if (invitees.empty()) {
    for (TurnMatch& match : store_.Waiting(user, variant, kMostCandidates)) {
      if (!match.Suits(seat, least, most)) continue;
      match.Admit(seat);
      // Passing the current invitees as the earlier ones means that joining sends no invitation
      // events.
      return Commit(match, user, match.Invitees());
    }
  }
  return Start(seat, variant, invitees, most);
}

Json TurnService::Rematch(UserId user, const Json& body) {
  TurnMatch old = LoadFor(user, body);
  if (!old.CanRematch()) throw Refusal(Status::kConflict, "That match cannot be played again.");
  CheckRoomForAnother(user);
  // Marked and saved before the new match starts, so a second request for a rematch is refused by
  // CanRematch. If Start throws, the transaction undoes the mark as well.
  old.rematched = true;
  store_.Save(old);
  std::vector<UserId> others = old.Finishers();
  std::erase(others, user);
  return Start(NewSeat(user), old.variant, others, 0);
}

Json TurnService::Start(const TurnSeat& creator, std::int64_t variant, const std::vector<UserId>& invitees,
                        int open_seats) {
  new_matches_.Charge(std::to_string(creator.user), hub_.environment().Now());
  // The creator has the first turn, so the match starts as kActive even with open seats. It
  // becomes kAutoMatching, and so can admit a newcomer, only once a turn is handed on without a
  // next player.
  TurnMatch match{.variant = variant, .seats = {creator}, .open_seats = open_seats, .pending = creator.user};
  for (const UserId invitee : invitees) {
    match.seats.push_back({.user = invitee, .standing = TurnSeat::Standing::kInvited, .created = creator.created});
  }
  // With no earlier invitees to compare, Commit sends the invitation to everyone invited here.
  return Commit(match, creator.user, {});
}

std::vector<UserId> TurnService::ReadInvitees(UserId user, const Json& body) const {
  std::vector<UserId> invitees;
  for (const std::string& id : wire::Texts(body, "invitees", kMostOpponents, kMostIdBytes)) {
    const std::optional<UserId> invitee = hub_.accounts().Find(id);
    if (!invitee) throw Refusal(Status::kNotFound, "There is no such player.");
    // TurnMatch finds a seat by its user and stops at the first, so a second seat for the same
    // user would never be reached.
    if (invitee == user || std::ranges::count(invitees, *invitee) > 0) {
      throw Refusal(Status::kBadRequest, "Nobody can have two seats.");
    }
    invitees.push_back(*invitee);
  }
  return invitees;
}

TurnSeat TurnService::NewSeat(UserId user, std::int64_t mask) const {
  return {.user = user, .created = hub_.environment().UtcSeconds(), .mask = mask};
}

void TurnService::CheckRoomForAnother(UserId user) const {
  // A count of 39 still allows one more; 40 is refused.
  if (store_.CountInPlay(user) >= kMostInPlay) throw Refusal(Status::kTooMany, "Finish some of your matches first.");
}

Json TurnService::ListMatches(UserId user) const {
  Json matches = Json::array();
  for (const TurnMatch& match : store_.MatchesOf(user, kMostListed))
    matches.push_back(DescribeMatch(hub_, match, user));
  return {{"matches", std::move(matches)}};
}

Json TurnService::ListInvitations(UserId user) const {
  Json invitations = Json::array();
  for (const TurnMatch& match : store_.MatchesOf(user, kMostListed)) {
    // Ended matches drop out here, because ending one turns its invited seats into kUnresponsive.
    if (match.TurnOf(user) == wire::TurnState::kInvited) invitations.push_back(DescribeInvitation(hub_, match));
  }
  return {{"invitations", std::move(invitations)}};
}

}  // namespace kestrune::server
