/*
 * Applies players' moves to one match held in memory: each change first finds the caller's seat
 * and checks its standing, then alters the seats, the turn and the state. HandOn passes the turn
 * and End closes the match, and both raise the version. Refusals can come after some fields have
 * changed, so a match that threw has to be dropped.
 */
#include "server/turns/turn_match.h"

#include <algorithm>

#include "wire/envelope.h"

namespace kestrune::server {
namespace {

using enum TurnSeat::Standing;
using wire::MatchState;
using wire::Refusal;
using wire::Status;
using wire::TurnState;

constexpr int kLeastPlayers = 2;
constexpr const char* kNoInvitation = "That invitation is no longer open.";

}  // namespace

bool TurnMatch::Includes(UserId user) const {
  return std::ranges::count(Having({kInvited, kJoined, kFinished}), user) > 0;
}

// An invitation outranks the turn: an invited player who is also `pending` still gets kInvited
// until they accept.
TurnState TurnMatch::TurnOf(UserId user) const {
  const TurnSeat* seat = Find(user);
  if (seat && seat->standing == kInvited) return TurnState::kInvited;
  if (!seat || seat->standing != kJoined || state == MatchState::kCancelled) return TurnState::kOver;
  // A finished match waits for each player to acknowledge it.
  return pending == user || state == MatchState::kComplete ? TurnState::kMine : TurnState::kTheirs;
}

std::vector<UserId> TurnMatch::Invitees() const { return Having({kInvited}); }

// Joined seats count too, because only the player who finishes the match becomes kFinished at
// once; the others stay kJoined until they acknowledge it.
std::vector<UserId> TurnMatch::Finishers() const { return Having({kJoined, kFinished}); }

bool TurnMatch::CanRematch() const {
  return state == MatchState::kComplete && !rematched && Finishers().size() >= kLeastPlayers;
}

bool TurnMatch::Suits(const TurnSeat& newcomer, int least, int most) const {
  // The newcomer would fill one of the open seats, hence the minus one. With one joined player and
  // two open seats, 1 + 2 - 1 gives two opponents.
  const auto opponents = std::ssize(Having({kInvited, kJoined})) + open_seats - 1;
  // Looks at seats of every standing, so somebody who left or declined cannot come back by
  // auto-matching. A mask of 0 clashes with nobody.
  const auto clashes = [&](const TurnSeat& seat) { return seat.user == newcomer.user || (seat.mask & newcomer.mask); };
  return state == MatchState::kAutoMatching && opponents >= least && opponents <= most &&
         std::ranges::none_of(seats, clashes);
}

void TurnMatch::Admit(const TurnSeat& newcomer) {
  // The seat has to be there before HandOn, which refuses a player whom the match does not
  // include.
  seats.push_back(newcomer);
  --open_seats;
  HandOn(newcomer.user);
}

void TurnMatch::Accept(UserId user) { SeatOf(user, kInvited, kNoInvitation).standing = kJoined; }

void TurnMatch::Decline(UserId user) {
  Vacate(SeatOf(user, kInvited, kNoInvitation), kDeclined);
  // The turn may have been handed to somebody still invited. If Vacate ended the match, `pending`
  // is already empty; otherwise at least one joined seat remains for front() to return.
  if (pending == user) HandOn(Having({kJoined}).front());
}

void TurnMatch::TakeTurn(UserId user, Blob new_data, std::optional<UserId> next) {
  MoverSeat(user);
  HandOn(next);
  data = std::move(new_data);
}

void TurnMatch::Finish(UserId user, Blob last_data, const std::vector<Outcome>& outcomes) {
  MoverSeat(user).standing = kFinished;
  // Seats without an outcome keep kNoResult, and a later outcome for the same user overwrites an
  // earlier one.
  for (const Outcome& outcome : outcomes) {
    const auto seat = std::ranges::find(seats, outcome.user, &TurnSeat::user);
    if (seat == seats.end()) throw Refusal(Status::kBadRequest, "A result is for somebody who is not in the match.");
    seat->result = outcome.result;
    seat->placing = outcome.placing;
  }
  data = std::move(last_data);
  End(MatchState::kComplete);
}

void TurnMatch::Acknowledge(UserId user) {
  if (state != MatchState::kComplete) throw Refusal(Status::kConflict, "The match has not been finished.");
  for (TurnSeat& seat : seats) {
    if (seat.user == user) seat.standing = kFinished;
  }
}

void TurnMatch::Leave(UserId user) {
  if (pending == user) throw Refusal(Status::kConflict, "It is your turn: say who is to play next.");
  Vacate(PlayerSeat(user), kLeft);
}

// The seat is vacated first, so leavers cannot name themselves as next. If that ended the match,
// `next` is ignored, since HandOn would bring the match back to life.
void TurnMatch::LeaveDuringTurn(UserId user, std::optional<UserId> next) {
  Vacate(MoverSeat(user), kLeft);
  if (IsLive()) HandOn(next);
}

void TurnMatch::Cancel(UserId user) {
  // Called only for its checks: the match is live and the user has joined.
  PlayerSeat(user);
  End(MatchState::kCancelled);
}

bool TurnMatch::IsLive() const { return state == MatchState::kActive || state == MatchState::kAutoMatching; }

const TurnSeat* TurnMatch::Find(UserId user) const {
  const auto seat = std::ranges::find(seats, user, &TurnSeat::user);
  return seat == seats.end() ? nullptr : &*seat;
}

std::vector<UserId> TurnMatch::Having(std::initializer_list<TurnSeat::Standing> standings) const {
  std::vector<UserId> users;
  for (const TurnSeat& seat : seats) {
    if (std::ranges::count(standings, seat.standing) > 0) users.push_back(seat.user);
  }
  return users;
}

TurnSeat& TurnMatch::SeatOf(UserId user, TurnSeat::Standing standing, const char* refusal) {
  const auto seat = std::ranges::find(seats, user, &TurnSeat::user);
  if (seat == seats.end() || seat->standing != standing) throw Refusal(Status::kConflict, refusal);
  return *seat;
}

TurnSeat& TurnMatch::PlayerSeat(UserId user) {
  if (!IsLive()) throw Refusal(Status::kConflict, "The match is over.");
  return SeatOf(user, kJoined, "Accept the invitation first.");
}

TurnSeat& TurnMatch::MoverSeat(UserId user) {
  TurnSeat& seat = PlayerSeat(user);
  // While the match waits for an open seat to fill, `pending` is empty and equals no user, so
  // nobody can move.
  if (pending != user) throw Refusal(Status::kConflict, "It is not your turn.");
  return seat;
}

void TurnMatch::HandOn(std::optional<UserId> next) {
  if (next && !Includes(*next)) throw Refusal(Status::kBadRequest, "The next player is not in the match.");
  if (!next && open_seats == 0) throw Refusal(Status::kBadRequest, "No seat is open: say who is to play next.");
  state = next ? MatchState::kActive : MatchState::kAutoMatching;
  pending = next;
  ++version;
}

// The match goes on only with a joined player and two seats that are taken, invited or open. A
// creator whose sole invitee declines is left with 1, so it is cancelled; one more open seat makes
// 2 and keeps it alive.
void TurnMatch::Vacate(TurnSeat& seat, TurnSeat::Standing standing) {
  seat.standing = standing;
  if (Having({kJoined}).empty() || std::ssize(Having({kInvited, kJoined})) + open_seats < kLeastPlayers) {
    End(MatchState::kCancelled);
  }
}

void TurnMatch::End(MatchState how) {
  state = how;
  pending.reset();
  open_seats = 0;
  ++version;
  // Accept and Decline need a kInvited seat, so this closes the outstanding invitations along with
  // the match.
  for (TurnSeat& seat : seats) {
    if (seat.standing == kInvited) seat.standing = kUnresponsive;
  }
}

}  // namespace kestrune::server
