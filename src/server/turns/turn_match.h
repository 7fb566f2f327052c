// One turn-based match and its rules: who may do what, and when. The server keeps the data and the turn, but does not
// know the game. What is not allowed throws a Refusal, after which the match must not be saved.
#pragma once

#include <optional>
#include <vector>

#include "server/accounts.h"
#include "wire/turns.h"

namespace kestrune::server {

struct TurnSeat {
  // The numbers are the SDK's participant statuses.
  enum class Standing { kInvited = 1, kJoined, kDeclined, kLeft, kFinished, kUnresponsive };
  static constexpr int kNoResult = -1;

  UserId user = 0;
  Standing standing = Standing::kJoined;
  std::int64_t created = 0;
  std::int64_t mask = 0;  // Auto-matching keeps apart players whose masks share a bit.
  std::int64_t result = kNoResult, placing = 0;
};

class TurnMatch {
 public:
  struct Outcome {
    UserId user;
    std::int64_t result, placing;
  };

  // Whether the user has a seat and has not given it up. To anyone else the match does not exist.
  bool Includes(UserId user) const;
  wire::TurnState TurnOf(UserId user) const;
  std::vector<UserId> Invitees() const;
  bool CanRematch() const;
  // Those who played it to the end.
  std::vector<UserId> Finishers() const;

  // Whether it waits for somebody like this newcomer, who wants from `least` to `most` opponents.
  bool Suits(const TurnSeat& newcomer, int least, int most) const;
  // The newcomer takes an open seat and the turn.
  void Admit(const TurnSeat& newcomer);
  void Accept(UserId user);
  void Decline(UserId user);

  // With no `next`, the turn goes to an open seat.
  void TakeTurn(UserId user, Blob new_data, std::optional<UserId> next);
  void Finish(UserId user, Blob last_data, const std::vector<Outcome>& outcomes);
  void Acknowledge(UserId user);
  void Leave(UserId user);
  void LeaveDuringTurn(UserId user, std::optional<UserId> next);
  void Cancel(UserId user);

  std::int64_t id = 0;  // 0 until it is saved.
  std::int64_t variant = 0, version = 1;
  wire::MatchState state = wire::MatchState::kActive;
  std::vector<TurnSeat> seats;  // The creator's is the first.
  std::int64_t open_seats = 0;
  std::optional<UserId> pending;
  std::optional<Blob> data;
  bool rematched = false;

 private:
  bool IsLive() const;
  const TurnSeat* Find(UserId user) const;
  std::vector<UserId> Having(std::initializer_list<TurnSeat::Standing> standings) const;
  TurnSeat& SeatOf(UserId user, TurnSeat::Standing standing, const char* refusal);
  TurnSeat& PlayerSeat(UserId user);
  TurnSeat& MoverSeat(UserId user);

  void HandOn(std::optional<UserId> next);
  void Vacate(TurnSeat& seat, TurnSeat::Standing standing);
  void End(wire::MatchState how);
};

}  // namespace kestrune::server
